/*
 * Works out and draws what a tag match's tile on the board says. UpdateSegmentData reads the
 * current segment into text and picture fields and ends with TeamIcons; Draw copies the texts into
 * labels, so a change shows only once the data is updated and then drawn. UpdateSegmentVenue
 * refreshes the venue flags separately. Side 1 sits in slots 2 to 4 and side 2 in slots 6 to 8,
 * while slot 9 can hold a companion for the handicap match's single wrestler, whom OnEnable checks
 * again.
 */
#include "booking/UITagMatchSegment.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "booking/UISegmentSetup.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

// Splits at commas without trimming: "3,7" gives "3" and "7", and an empty text gives no parts.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

std::string Upper(std::string text) {
  // toupper is undefined for most negative values, so each byte goes in as an unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// An empty slot and one outside the card list both give null, so callers need no range check of
// their own.
std::shared_ptr<BaseCard> SlotCard(const Segment& seg, int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  return slot >= 0 && i < seg.cards.size() ? seg.cards[i] : nullptr;
}

const char* RoundName(Tournament round) {
  switch (round) {
    case Tournament::A: return "Match A";
    case Tournament::B: return "Match B";
    case Tournament::C: return "Match C";
    case Tournament::D: return "Match D";
    case Tournament::AB: return "Match AB";
    case Tournament::CD: return "Match CD";
    case Tournament::FINAL:
    case Tournament::ABFINAL: return "Match Final";
  }
  return "";
}

// Null stands for a title without a name here, and UpdateSegmentData then keeps the match name it
// already had.
const char* TagTitleName(TitleMatchType title) {
  switch (title) {
    case TitleMatchType::TAG:
    case TitleMatchType::TAGTRIOS: return "Tag";
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::TAGLADIESTRIOS: return "Ladies Tag";
    case TitleMatchType::POWER: return "Power Couple";
    case TitleMatchType::TAGTV: return "TV Tag";
    case TitleMatchType::TAGTVLADIES: return "TV Ladies Tag";
    default: return nullptr;
  }
}

}  // namespace

std::string UITagMatchSegment::FilterCaption(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED: return "Mixed";
    case CardFilter::WRESTLERS_LADIES: return "Ladies Only";
    default: return {};
  }
}

// A real button's own state wins over setupInteractable. CloseSetup writes both, so a closed tile
// gives the same answer with or without a button.
bool UITagMatchSegment::Editable() const {
  const platform::UIButton* button = setupButton.Get();
  return button ? button->Interactable() : setupInteractable;
}

void UITagMatchSegment::CloseSetup() {
  setupInteractable = false;
  if (platform::UIButton* button = setupButton.Get()) button->SetInteractable(false);
}

void UITagMatchSegment::OnEnable() {
  if (currentSegment && !currentSegment->cards.empty() && Editable()) CheckMatchSide(6, 9);
}

// The companion stays if the player's own stables or the catalogue's faction lists have an entry
// in common: "3,7" and "7" keep him, "3" and "7" do not. "0" stands for no faction, so two "0"
// texts are no match. If either card is missing from the wrestler catalogue, the check ends with
// the companion left in place.
void UITagMatchSegment::CheckMatchSide(int32_t wrestler, int32_t flavor) {
  if (!currentSegment) return;
  const auto single = SlotCard(*currentSegment, wrestler);
  const auto* companion = dynamic_cast<const FlavorBaseCard*>(SlotCard(*currentSegment, flavor).get());
  if (!single || !companion || companion->cardClass != "Faction") return;
  const DataLoader& loader = DataLoader::Instance();
  const auto* a = loader.wrestlers.Find(single->id);
  const auto* b = loader.wrestlers.Find(companion->id);
  if (!a || !b) return;
  if (const PlayerController* player = UIController::Player()) {
    const auto mine = player->GetFactionID(single->id);
    const auto theirs = player->GetFactionID(companion->id);
    if (std::any_of(mine.begin(), mine.end(), [&](int32_t s) { return std::count(theirs.begin(), theirs.end(), s); }))
      return;
  }
  const auto drop = [&] { currentSegment->cards[static_cast<std::size_t>(flavor)] = nullptr; };
  if ((*a)->faction == "0" || (*b)->faction == "0") return drop();
  const auto pa = Parts((*a)->faction);
  const auto pb = Parts((*b)->faction);
  if (std::none_of(pa.begin(), pa.end(), [&](const std::string& p) { return std::count(pb.begin(), pb.end(), p); }))
    drop();
}

void UITagMatchSegment::OpenSegmentSetup() {
  // The tag match setup is the screen of every tag kind.
  UISegmentSetup::Edit(*this);
}

void UITagMatchSegment::UpdateSegmentVenue() {
  if (!currentSegment || currentSegment->cards.empty()) return;
  if (venueBonus.size() < 2) venueBonus.resize(2, false);
  // Both flags are cleared first, so a bonus lost since the last update does not linger. The sides
  // are passed as 0 and 1 here, where the setup screen passes 1 and 2.
  venueBonus[0] = venueBonus[1] = false;
  const SegmentType kind = currentSegment->segmentType;
  const std::vector<std::size_t> side1 =
      kind == SegmentType::TAG3_MATCH ? std::vector<std::size_t>{2, 3, 4} : std::vector<std::size_t>{2, 3};
  const std::vector<std::size_t> side2 = kind == SegmentType::TAG3_MATCH   ? std::vector<std::size_t>{6, 7, 8}
                                         : kind == SegmentType::TAG2_MATCH ? std::vector<std::size_t>{6}
                                                                           : std::vector<std::size_t>{6, 7};
  for (const std::size_t s : side1)
    if (CheckVenue(s, 0)) break;
  for (const std::size_t s : side2)
    if (CheckVenue(s, 1)) break;
}

void UITagMatchSegment::UpdateSegmentData() {
  if (!currentSegment) return;
  Segment& seg = *currentSegment;
  const SegmentType kind = seg.segmentType;
  // Later steps overwrite earlier ones, so their order is the priority. A mixed elimination match
  // for the TAG title goes from "Mixed" to "Mixed Elimination" to "Tag", and its picture from
  // "mixed" to "elimination" to "title".
  if (const std::string caption = FilterCaption(seg.segmentFilter); !caption.empty()) {
    matchName = caption;
    buttonPicture = seg.segmentFilter == CardFilter::WRESTLERS_LADIES ? "ladies" : "mixed";
  }
  if (kind == SegmentType::TAG2_MATCH) matchName = "Handicap";
  if (seg.isEliminationMatch) {
    matchName = seg.segmentFilter == CardFilter::WRESTLERS_MIXED ? "Mixed Elimination" : "Elimination";
    buttonPicture = "elimination";
  }
  // This marks the segment itself and not just the tile. Editable is asked before the tournament
  // branch, which can close the setup and turn the answer to false.
  if (Editable() && DataLoader::Instance().IsProgramContender(seg.id)) {
    seg.segmentProgram = true;
    matchName = "P4V Contender";
  }
  if (seg.isTournamentMatch) {
    matchType = RoundName(seg.segmentTournament);
    const Tournament r = seg.segmentTournament;
    if (r == Tournament::AB || r == Tournament::CD || r == Tournament::FINAL || r == Tournament::ABFINAL) CloseSetup();
  } else {
    matchType = kind == SegmentType::TAG3_MATCH ? "3 vs 3" : kind == SegmentType::TAG2_MATCH ? "2 vs 1" : "2 vs 2";
  }
  if (seg.isTitleMatch) {
    // The list is grown only when empty, so that index 0 exists without cutting off entries
    // already there.
    if (beltBonus.empty()) beltBonus.resize(1);
    beltBonus[0] = true;
    buttonPicture = "title";
    setupButtonText = "+Title Match!";
    if (const char* name = TagTitleName(seg.titleMatchType)) matchName = name;
  }
  if (seg.cards.empty()) return;
  matchTitle = Upper(seg.isTitleMatch ? "Tag Title Match" : kind == SegmentType::TAG2_MATCH ? "Handicap" : "Tag Match");
  const DataLoader& loader = DataLoader::Instance();
  const Look* look = Look::Instance();
  // Position i in the arrays is not the slot number: index 3 belongs to slot 6. The headshot comes
  // from the catalogue card when there is one, the name from the booked card.
  for (std::size_t i = 0; i < SHOWN_SLOTS.size(); ++i) {
    const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(SlotCard(seg, SHOWN_SLOTS[i]).get());
    if (!wrestler) continue;
    wrestlerNames[i] = wrestler->Name();
    wrestlerFonts[i] = look ? look->GetFactionFontName(wrestler->faction, wrestler->WrestlerType()) : "";
    const auto catalogue = loader.GetCard(wrestler->id);
    wrestlerHeadshots[i] = catalogue ? catalogue->HeadshotImage() : wrestler->HeadshotImage();
  }
  TeamIcons();
}

// Relies on the caller having checked currentSegment. A side reaches CheckSide only with exactly
// the full count, which is 3 in a three against three match and 2 otherwise; in a handicap match
// side 2 gets there with slot 6 plus the companion in slot 9.
void UITagMatchSegment::TeamIcons() {
  const Segment& seg = *currentSegment;
  const SegmentType kind = seg.segmentType;
  const std::size_t whole = kind == SegmentType::TAG3_MATCH ? 3 : 2;
  std::vector<int32_t> one;
  for (const int32_t s : {2, 3, 4})
    if (const auto card = SlotCard(seg, s)) one.push_back(card->id);
  if (one.size() == whole) CheckSide(one, 0);
  std::vector<int32_t> two;
  for (const int32_t s : {6, 7, 8})
    if (const auto card = SlotCard(seg, s)) two.push_back(card->id);
  // The handicap match's single wrestler earns a team icon only with a companion made from a
  // wrestler.
  if (kind == SegmentType::TAG2_MATCH)
    if (const auto companion = SlotCard(seg, 9); companion && DataLoader::Instance().wrestlers.Find(companion->id))
      two.push_back(companion->id);
  if (two.size() == whole) CheckSide(two, 1);
}

void UITagMatchSegment::Draw() {
  UISegment::Draw();
  if (!currentSegment) return;
  if (platform::UILabel* label = kindLabel.Get(); label && !matchTitle.empty()) label->SetText(matchTitle);
  if (platform::UILabel* label = detailLabel.Get()) {
    // "2 vs 1" and "Handicap" are joined as "2 vs 1  ·  Handicap". The dot is left out when either
    // half is empty.
    std::string detail = matchType;
    if (!matchName.empty()) detail += (detail.empty() ? "" : "  \u00b7  ") + matchName;
    label->SetText(detail);
  }
  if (platform::GameObject* pending = pendingState.Get())
    if (platform::GameObject* call = pending->FindChild("Text"))
      if (auto* label = call->GetComponent<platform::UILabel>(); label && !setupButtonText.empty())
        label->SetText(setupButtonText);
}

}  // namespace tuvex
