/*
 * Fills a match tile from its segment and writes the result to the labels. UpdateSegmentData turns
 * the segment into plain strings, which Draw later copies into whatever labels exist, so Draw
 * shows the values of the last update. Enabling the tile drops faction companions who no longer
 * belong with their wrestler; this and the contender naming apply only while the setup is open to
 * the player. Cards sit in pairs, a wrestler at an even slot and his companion in the next one.
 */
#include "booking/UIMatchSegment.h"

#include <algorithm>
#include <sstream>

#include "booking/SegmentSlots.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include <cctype>
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

// "3, 5" gives "3" and " 5": blanks stay, so the comparisons below need identical text. An empty
// text gives no parts.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

std::string Upper(std::string text) {
  // toupper needs a value in the range of unsigned char; a negative char would be undefined
  // behaviour.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Null for an empty slot and for one past the end, so short card lists need no separate check.
std::shared_ptr<BaseCard> SlotCard(const Segment& seg, int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  return i < seg.cards.size() ? seg.cards[i] : nullptr;
}

}  // namespace

std::string UIMatchSegment::FilterCaption(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED: return "Mixed";
    case CardFilter::WRESTLERS_LADIES: return "Ladies Only";
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return "Cruiserweight Only";
    case CardFilter::WRESTLERS_MIDCARDER: return "Midcarders Only";
    case CardFilter::WRESTLERS_OPENER: return "Openers Only";
    default: return {};
  }
}

bool UIMatchSegment::Editable() const {
  const platform::UIButton* button = setupButton.Get();
  return button ? button->Interactable() : setupInteractable;
}

// Sets both the flag and the button, so Editable gives the same answer with or without a button.
void UIMatchSegment::CloseSetup() {
  setupInteractable = false;
  if (platform::UIButton* button = setupButton.Get()) button->SetInteractable(false);
}

void UIMatchSegment::OnEnable() {
  // A stablemate beside a wrestler who is no longer his stablemate leaves the card.
  if (!currentSegment || currentSegment->cards.empty() || !Editable()) return;
  PlayerController* player = UIController::Player();
  const DataLoader& loader = DataLoader::Instance();
  for (int32_t side = 0; side < 3; ++side) {
    const int32_t w = SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side)];
    const auto wrestler = SlotCard(*currentSegment, w);
    const auto* companion = dynamic_cast<const FlavorBaseCard*>(SlotCard(*currentSegment, w + 1).get());
    if (!wrestler || !companion || companion->cardClass != "Faction") continue;
    const auto* a = loader.wrestlers.Find(wrestler->id);
    const auto* b = loader.wrestlers.Find(companion->id);
    if (!a || !b) continue;
    // Either source is enough to keep the companion: the player's own faction ids or the catalogue
    // text. Without a player only the catalogue counts.
    bool stable = false;
    if (player) {
      const auto mine = player->GetFactionID(wrestler->id);
      const auto theirs = player->GetFactionID(companion->id);
      stable = std::any_of(mine.begin(), mine.end(), [&](int32_t s) { return std::count(theirs.begin(), theirs.end(), s); });
    }
    const auto pa = Parts((*a)->faction);
    const auto pb = Parts((*b)->faction);
    // "0" is left out because two wrestlers without a faction would otherwise match on it; "3,7"
    // and "7" share "7".
    const bool shared = std::any_of(pa.begin(), pa.end(),
                                    [&](const std::string& p) { return p != "0" && std::count(pb.begin(), pb.end(), p); });
    // The slot is nulled, not erased, since later cards are found by their position.
    if (!stable && !shared) currentSegment->cards[static_cast<std::size_t>(w + 1)] = nullptr;
  }
}

void UIMatchSegment::UpdateSegmentVenue() {
  if (!currentSegment || currentSegment->cards.empty()) return;
  // Clears the flags before the checks, so a bonus of a former line-up does not linger. A tile
  // without cards has returned by now and keeps its flags.
  std::fill(venueBonus.begin(), venueBonus.end(), false);
  if (venueBonus.size() < 3) venueBonus.resize(3, false);
  CheckVenue(2, 0);
  CheckVenue(4, 1);
  CheckVenue(6, 2);
}

// Later steps overwrite earlier ones: matchName starts as the filter's caption, becomes the
// contender name if that applies, and ends as the belt's name in a title match.
void UIMatchSegment::UpdateSegmentData() {
  if (!currentSegment) return;
  Segment& seg = *currentSegment;
  if (const std::string caption = FilterCaption(seg.segmentFilter); !caption.empty()) {
    matchName = caption;
    buttonPicture = seg.segmentFilter == CardFilter::WRESTLERS_LADIES ? "ladies" : "mixed";
  }
  if (Editable() && DataLoader::Instance().IsProgramContender(seg.id)) {
    seg.segmentProgram = true;
    matchName = "P4V Contender";
  }
  if (seg.isTitleMatch) {
    if (beltBonus.empty()) beltBonus.resize(1);
    beltBonus[0] = true;
    setupButtonText = "+Title Match!";
    buttonPicture = "title";
    static const std::pair<TitleMatchType, const char*> NAMES[] = {
        {TitleMatchType::CONTINENTAL, "TV"},     {TitleMatchType::WORLD, "World"},
        {TitleMatchType::CRUISERWEIGHT, "Cruiserweight"}, {TitleMatchType::LADIES, "Ladies"},
        {TitleMatchType::HARDCORE, "Hardcore"}, {TitleMatchType::UNISEX, "Unisex"},
        {TitleMatchType::TECHNICAL, "Technical"}};
    for (const auto& [type, name] : NAMES)
      if (seg.titleMatchType == type) matchName = name;
  }
  // Without cards the match title, type and wrestler fields keep what they had; only the steps
  // above have run.
  if (seg.cards.empty()) return;
  if (!seg.isTitleMatch) {
    matchTitle = "MATCH";
  } else {
    static const std::pair<TitleMatchType, const char*> TITLES[] = {
        {TitleMatchType::CONTINENTAL, "TV Title Match"},     {TitleMatchType::WORLD, "World Title Match"},
        {TitleMatchType::CRUISERWEIGHT, "Cruiser Title Match"}, {TitleMatchType::LADIES, "Ladies Title Match"},
        {TitleMatchType::HARDCORE, "Hardcore Title Match"},  {TitleMatchType::UNISEX, "Unisex Title Match"},
        {TitleMatchType::TECHNICAL, "Technical Title Match"}};
    for (const auto& [type, title] : TITLES)
      if (seg.titleMatchType == type) matchTitle = Upper(title);
  }
  if (seg.isTournamentMatch) {
    // Rounds after the first close the setup, and nothing here opens it again. Round One leaves it
    // as it was.
    switch (seg.segmentTournament) {
      case Tournament::AB:
      case Tournament::CD:
        matchType = "Semifinal Match";
        CloseSetup();
        break;
      case Tournament::FINAL:
      case Tournament::ABFINAL:
        matchType = "Tournament Finals";
        CloseSetup();
        break;
      default: matchType = "Round One"; break;
    }
  } else {
    matchType = seg.segmentType == SegmentType::MATCH4   ? "1 vs 1 vs 1 v 1"
                : seg.segmentType == SegmentType::MATCH3 ? "1 vs 1 vs 1"
                                                         : "1 vs 1";
  }
  const DataLoader& loader = DataLoader::Instance();
  // Goes through all four sides whatever the match type, because SlotCard returns null for missing
  // ones. A side without a wrestler keeps its earlier name and headshot.
  for (std::size_t side = 0; side < SIDES; ++side) {
    const int32_t w = SegmentSlots::SINGLES_WRESTLERS[side];
    const auto wrestler = SlotCard(seg, w);
    if (!wrestler) continue;
    wrestlerNames[side] = wrestler->Name();
    const auto catalogue = loader.GetCard(wrestler->id);
    // The catalogue's picture is preferred; the booked card's own serves when the id is not found
    // there.
    wrestlerHeadshots[side] = catalogue ? catalogue->HeadshotImage() : wrestler->HeadshotImage();
    const auto companion = SlotCard(seg, w + 1);
    // The team icons are one per side; a side past them has none to light.
    if (companion && loader.wrestlers.Find(companion->id)) CheckSide({wrestler->id, companion->id}, side);
  }
}

void UIMatchSegment::Draw() {
  UISegment::Draw();
  if (!currentSegment) return;
  if (platform::UILabel* label = kindLabel.Get(); label && !matchTitle.empty()) label->SetText(matchTitle);
  if (platform::UILabel* label = detailLabel.Get()) {
    std::string detail = matchType;
    // The separator appears only between two texts: "1 vs 1" and "World" are joined by the dot,
    // while an empty type leaves just the name.
    if (!matchName.empty()) detail += (detail.empty() ? "" : "  \u00b7  ") + matchName;
    label->SetText(detail);
  }
  if (platform::GameObject* pending = pendingState.Get())
    if (platform::GameObject* call = pending->FindChild("Text"))
      if (auto* label = call->GetComponent<platform::UILabel>(); label && !setupButtonText.empty())
        label->SetText(setupButtonText);
}

}  // namespace tuvex
