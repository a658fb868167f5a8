/*
 * Binds a board tile to one segment of a show, draws that segment's cards and lets the tile be
 * dragged to another place. ShowSegment finds the segment by segmentID and runs the update hooks
 * before Draw, so bonus flags set in a hook show up at once. SetSegmentData takes the same path
 * with the cards from the setup screen. Once a drag has begun, the dragging flag decides whether
 * the tile handles an event or passes it to its parent; at the end the board is told of the new
 * order.
 */
#include "booking/UISegment.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "booking/SegmentSlots.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UIScrollView.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

// A catalogue faction text ("3,12"; "0" for none) read as its ids; a part that is no number is
// skipped and logged.
std::vector<int32_t> FactionIds(const std::string& text) {
  std::vector<int32_t> ids;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    try {
      // stoi reads a leading number and ignores what follows, so " 12" gives 12 and "3x" gives 3.
      // A part with no number, or one too large for an int, throws, and the rest of the list is
      // still read.
      ids.push_back(std::stoi(part));
    } catch (const std::exception&) {
      platform::Log("UISegment: faction '{}' is not a number; skipped", part);
    }
  }
  return ids;
}

// An unknown id gives null, so callers test the result.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* card = DataLoader::Instance().wrestlers.Find(id);
  return card ? *card : nullptr;
}

}  // namespace

void UISegment::ShowSegment(Show* show) {
  Show* source = show;
  // Holds the player's show for the length of the call, since source is only a bare pointer to it.
  std::shared_ptr<Show> current;
  if (!source) {
    PlayerController* player = UIController::Player();
    current = player ? player->CurrentShow() : nullptr;
    source = current.get();
  }
  // An index outside the show, such as the -1 of an extra tile, unbinds the tile and leaves before
  // anything is drawn.
  if (!source || segmentID < 0 || segmentID >= static_cast<int32_t>(source->segments.size())) {
    currentSegment = nullptr;
    return;
  }
  // Points into the show's own vector, so it holds only while the show lives and its segments are
  // not moved or resized.
  currentSegment = &source->segments[static_cast<std::size_t>(segmentID)];
  // The mark is written into the passed show's own segment, not into a copy.
  if (show) currentSegment->isPendingSetup = true;
  if (currentSegment->isPendingSetup) currentSegment->ProcessCardIDs();
  UpdateSegmentData();
  UpdateSegmentVenue();
  pendingShown = currentSegment->isPendingSetup;
  if (platform::GameObject* o = activeState.Get()) o->SetActive(!pendingShown);
  if (platform::GameObject* o = pendingState.Get()) o->SetActive(pendingShown);
  if (platform::GameObject* o = activeState.Get())
    if (auto* button = o->GetComponent<platform::UIButton>()) button->SetInteractable(true);
  Draw();
}

// Does nothing on an unbound tile. The new cards replace the whole former list, and a card's
// position is its slot, so they must come in the slot order of the segment's type.
void UISegment::SetSegmentData(std::vector<std::shared_ptr<BaseCard>> cards) {
  if (!currentSegment) return;
  currentSegment->cards = std::move(cards);
  currentSegment->isPendingSetup = false;
  UpdateSegmentData();
  Draw();
}

void UISegment::OpenSegmentSetup() { UISegmentSetup::Edit(*this); }

void UISegment::EditSegment() {
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::AddSegment);
}

// Counts how often each faction id occurs in the team, taking ids from the player's data and from
// the catalogue. An id lights the icon when its count reaches the team size: for two wrestlers
// with "3,12" and "3,7", faction 3 counts 2 and does, while 12 and 7 count 1 and do not.
void UISegment::CheckSide(const std::vector<int32_t>& team, std::size_t index) {
  if (index >= teamBonus.size()) return;
  // Cleared before the empty test, so a side that lost its wrestlers or its match goes dark.
  teamBonus[index] = false;
  if (team.empty()) return;
  PlayerController* player = UIController::Player();
  std::map<int32_t, std::size_t> counts;
  for (const int32_t id : team) {
    if (player)
      for (const int32_t stable : player->GetFactionID(id)) ++counts[stable];
    if (const auto wrestler = CatalogueWrestler(id))
      for (const int32_t faction : FactionIds(wrestler->faction)) ++counts[faction];
  }
  for (const auto& [id, count] : counts)
    if (id != 0 && count >= team.size()) {
      teamBonus[index] = true;
      return;
    }
}

// Turns the icon on but never off, so calls for several wrestlers add up, and the result tells the
// icon's state rather than whether this wrestler matched. A missing card, player or week, or an
// index outside venueBonus, gives false at once.
bool UISegment::CheckVenue(std::size_t wrestler, std::size_t index) {
  if (!currentSegment || wrestler >= currentSegment->cards.size() || !currentSegment->cards[wrestler]) return false;
  PlayerController* player = UIController::Player();
  if (!player || !UIShowSetup::week || UIShowSetup::week->showID >= static_cast<int32_t>(player->MyShows().size()))
    return false;
  if (index >= venueBonus.size()) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  const auto venue = show && show->venueCard != 0
                         ? std::dynamic_pointer_cast<VenueBaseCard>(player->GetCard(show->venueCard))
                         : nullptr;
  const auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(currentSegment->cards[wrestler]);
  if (venue && card && !venue->focus.empty()) {
    // The focus must equal a whole part of the faction text: focus "12" fits "3,12" but not
    // "3,112".
    std::stringstream parts(card->faction);
    std::string part;
    while (std::getline(parts, part, ','))
      if (part == venue->focus) venueBonus[index] = true;
  }
  return venueBonus[index];
}

// Adds each child's height and gap to the pointer's height until the sum reaches zero, which finds
// the child under the pointer. With three tiles of 260, pointer -300 gives -35, then 230, so index
// 1. The result is capped at the second to last child: pointer -600 ends on the third tile but
// still returns 1. A pointer above the list gives 0.
std::size_t UISegment::DropIndex(float pointerY, const std::vector<float>& childHeights) {
  if (childHeights.empty()) return 0;
  const std::size_t last = childHeights.size() >= 2 ? childHeights.size() - 2 : 0;
  float sum = pointerY;
  std::size_t index = 0;
  for (std::size_t i = 0; i < childHeights.size(); ++i) {
    index = std::min(i, last);
    sum += childHeights[i] + TILE_GAP;
    if (sum >= 0) break;
  }
  return index;
}

// ---- what a tile draws from its segment ----

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The disc behind a booked face takes the wrestler's alignment colour.
Color AlignColor(WrestlerBaseCard::Align align) {
  // The alignment doubles as an index, so ALIGN_STEPS must follow the order of the enum. A value
  // past its end gets the grey.
  const auto i = static_cast<std::size_t>(align);
  return i < Look::ALIGN_STEPS.size() ? Look::ALIGN_STEPS[i] : Look::FACE_GREY;
}

// The belt's caption on a title match: the title's name without the number of its second or
// third belt.
std::string TitleCaption(Segment::TitleMatchType type) {
  // A name like "WORLD2" loses its 2, matches "WORLD" and gives "World Title". A name missing from
  // the table is used as it stands, with the same ending.
  std::string name(Segment::TitleName(type));
  while (!name.empty() && name.back() >= '2' && name.back() <= '9') name.pop_back();
  static const std::pair<const char*, const char*> NAMES[] = {
      {"TAG", "Tag Team"},        {"CONTINENTAL", "Continental"},
      {"WORLD", "World"},         {"CRUISERWEIGHT", "Cruiserweight"},
      {"LADIES", "Women's"},      {"TAGLADIES", "Women's Tag Team"},
      {"HARDCORE", "Hardcore"},   {"UNISEX", "Unisex"},
      {"TECHNICAL", "Technical"}, {"POWER", "Power"},
      {"TAGTV", "TV Tag Team"},   {"TAGTVLADIES", "Women's TV Tag Team"},
      {"TAGTRIOS", "Trios"},      {"TAGLADIESTRIOS", "Women's Trios"}};
  for (const auto& [key, caption] : NAMES)
    if (name == key) return std::string(caption) + " Title";
  return name + " Title";
}

// Who is booked, as one line: the sides of a match ("A vs B", "A & B vs C & D"), the talkers of
// a mic spot or skit, or the number of entrants of a battle royal.
std::string Matchup(const Segment& seg) {
  // Empty text stands for a slot past the end, an empty slot or a card that is no wrestler; join
  // leaves such parts out together with their separator.
  const auto name = [&seg](int32_t slot) -> std::string {
    const auto i = static_cast<std::size_t>(slot);
    const auto* card = i < seg.cards.size() ? dynamic_cast<const WrestlerBaseCard*>(seg.cards[i].get()) : nullptr;
    return card ? card->Name() : std::string();
  };
  const auto join = [](const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts) {
      if (part.empty()) continue;
      if (!out.empty()) out += between;
      out += part;
    }
    return out;
  };
  if (Segment::IsBattleRoyal(seg.segmentType)) {
    int entrants = 0;
    for (std::size_t i = SegmentSlots::BATTLE_ROYAL_FIRST; i < seg.cards.size(); ++i)
      if (dynamic_cast<const WrestlerBaseCard*>(seg.cards[i].get())) ++entrants;
    return entrants > 0 ? std::to_string(entrants) + " entrants" : std::string();
  }
  if (Segment::IsMicOrSkit(seg.segmentType)) {
    std::vector<std::string> talkers;
    for (int32_t slot = SegmentSlots::TALK_FIRST; slot < static_cast<int32_t>(seg.cards.size()); ++slot)
      talkers.push_back(name(slot));
    return join(talkers, ", ");
  }
  std::vector<std::string> sides;
  // Four sides are asked for whatever the type; those without wrestlers join to empty text and
  // vanish from the line. A and B against C give "A & B vs C".
  for (int32_t side = 1; side <= 4; ++side) {
    std::vector<std::string> members;
    for (const int32_t slot : SegmentSlots::SideSlots(seg.segmentType, side)) members.push_back(name(slot));
    sides.push_back(join(members, " & "));
  }
  return join(sides, " vs ");
}

}  // namespace

// Takes a character at the start of each word until there are two: "Old Iron Joe" gives "OI", and
// a one-word name gives a single letter.
std::string UISegment::Initials(const std::string& name) {
  std::string out;
  bool start = true;
  for (const char c : name) {
    if (c == ' ') {
      start = true;
    } else if (start && out.size() < 2) {
      out += c;
      start = false;
    }
  }
  return out;
}

std::string UISegment::KindName(SegmentType type) {
  switch (type) {
    case SegmentType::MATCH: return "Match";
    case SegmentType::TAG_MATCH: return "Tag Match";
    case SegmentType::MIC_SPOT: return "Mic Spot";
    case SegmentType::SKIT: return "Skit";
    case SegmentType::MATCH3: return "Triple Threat";
    case SegmentType::TAG3_MATCH: return "Trios Tag Match";
    case SegmentType::BATTLE_ROYAL_10: return "Battle Royal";
    case SegmentType::BATTLE_ROYAL_20: return "Royal Rumble";
    case SegmentType::TAG2_MATCH: return "Tag Team Triple Threat";
    case SegmentType::MATCH4: return "Fatal Four Way";
  }
  // Reached only by a value outside the listed types. Having no default lets a compiler warn when
  // a new type gets no name here.
  return "Segment";
}

Color UISegment::KindColor(SegmentType type) {
  switch (type) {
    case SegmentType::MIC_SPOT: return Look::KIND_MIC_SPOT;
    case SegmentType::SKIT: return Look::KIND_SKIT;
    case SegmentType::TAG_MATCH:
    case SegmentType::TAG3_MATCH:
    case SegmentType::TAG2_MATCH: return Look::KIND_TAG_MATCH;
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: return Look::KIND_BATTLE_ROYAL;
    // Covers MATCH, MATCH3 and MATCH4, and would take in a new type without notice.
    default: return Look::KIND_MATCH;
  }
}

// Each call adds one more click handler, so a copy is to be wired once. segmentID is read at the
// click, so it may be set after wiring.
void UISegment::Wire() {
  platform::Ref<UISegment> self(this);
  if (platform::UIButton* button = setupButton.Get())
    button->onClick.Add([self] {
      // An extra segment's empty tile buys the segment; every other tile opens its setup.
      if (UISegment* tile = self.Get()) {
        if (tile->segmentID < 0)
          tile->EditSegment();
        else
          tile->EditSegmentSetup();
      }
    });
}

void UISegment::Draw() {
  const auto show = [](const platform::Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
  };
  // The icons are set even without a segment, and an icon with no matching flag is hidden.
  for (std::size_t i = 0; i < venueIcons.size(); ++i) show(venueIcons[i], i < venueBonus.size() && venueBonus[i]);
  for (std::size_t i = 0; i < teamIcons.size(); ++i) show(teamIcons[i], i < teamBonus.size() && teamBonus[i]);
  for (std::size_t i = 0; i < beltIcons.size(); ++i) show(beltIcons[i], i < beltBonus.size() && beltBonus[i]);
  if (!currentSegment) return;
  const Segment& seg = *currentSegment;
  if (platform::UILabel* label = kindLabel.Get()) label->SetText(KindName(seg.segmentType));
  if (platform::UILabel* label = detailLabel.Get()) {
    std::string detail;
    if (seg.isTitleMatch && seg.titleMatchType != Segment::TitleMatchType::NONE)
      detail = TitleCaption(seg.titleMatchType);
    // A title match in a tournament reads, for example, "World Title - Tournament".
    if (seg.isTournamentMatch) detail += std::string(detail.empty() ? "" : " - ") + "Tournament";
    label->SetText(detail);
  }
  if (platform::UILabel* label = namesLabel.Get()) label->SetText(seg.isPendingSetup ? std::string() : Matchup(seg));
  // The booked people first, then the other booked cards, as many as there are faces.
  std::vector<std::shared_ptr<BaseCard>> shown;
  for (const auto& card : seg.cards)
    if (card && dynamic_cast<const WrestlerBaseCard*>(card.get())) shown.push_back(card);
  // Other cards come after the wrestlers, so they are the first to be left out when the faces run
  // out.
  for (const auto& card : seg.cards)
    if (card && !dynamic_cast<const WrestlerBaseCard*>(card.get()) && card->cardType != CardType::VENUE)
      shown.push_back(card);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Face& f = faces[i];
    GameObject* root = f.root.Get();
    if (!root) continue;
    const bool on = !seg.isPendingSetup && i < shown.size();
    root->SetActive(on);
    if (!on) continue;
    const BaseCard& card = *shown[i];
    if (platform::UILabel* label = f.initials.Get()) label->SetText(UISegment::Initials(card.Name()));
    const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
    // The disc is found as the picture's parent, so a face must keep its picture directly under
    // the disc.
    if (GameObject* disc = f.picture.Get() ? f.picture.Get()->GetGameObject()->Parent() : nullptr)
      if (auto* image = disc->GetComponent<platform::UIImage>())
        image->SetColor(wrestler ? AlignColor(wrestler->currentCharacterAllignment) : KindColor(seg.segmentType));
    if (platform::UIImage* picture = f.picture.Get()) {
      auto sprite = platform::Sprite::Load(card.HeadshotImage());
      picture->SetSprite(sprite);
      // Without a headshot the picture is switched off, which leaves the coloured disc and the
      // initials to be seen.
      picture->SetEnabled(sprite != nullptr);
    }
  }
}

// ---- reordering by drag in rearrange mode ----

bool UISegment::Reordering() const {
  // Extra tiles, with segmentID -1, and tiles outside a UIShowSetup cannot be reordered even while
  // the mode is on.
  return UIShowSetup::isRearrange && segmentID >= 0 && GetGameObject() &&
         GetGameObject()->GetComponentInParent<UIShowSetup>();
}

platform::UIScrollView* UISegment::Scroll() {
  if (!scroll.Get() && GetGameObject() && GetGameObject()->Parent())
    scroll = platform::Ref<platform::UIScrollView>(
        GetGameObject()->Parent()->GetComponentInParent<platform::UIScrollView>());
  return scroll.Get();
}

void UISegment::OnInitializePotentialDrag(platform::PointerEventData& data) {
  if (!Reordering())
    platform::EventSystem::ForwardToParent(GetGameObject(), data, platform::EventSystem::DragPhase::INITIALIZE);
}

void UISegment::OnBeginDrag(platform::PointerEventData& data) {
  if (!Reordering()) {
    platform::EventSystem::ForwardToParent(GetGameObject(), data, platform::EventSystem::DragPhase::BEGIN);
    return;
  }
  GameObject* self = GetGameObject();
  GameObject* container = self->Parent();
  UIShowSetup* board = self->GetComponentInParent<UIShowSetup>();
  if (!container || !board) return;
  // Has to run before the tile leaves the list: the search starts at the tile's parent, which is
  // the board's object afterwards.
  Scroll();
  dragging = true;
  // Taken while the tile is still in the list, since SetParent below changes its sibling index.
  index = self->GetSiblingIndex();
  parent = platform::Ref<GameObject>(container);
  previous = data.position;
  GameObject* spacer = container->FindChild(SPACER);
  // The tile floats above the list, on the screen's own object.
  self->SetParent(board->GetGameObject(), true);
  self->SetAsLastSibling();
  if (spacer) {
    spacer->SetActive(true);
    spacer->SetSiblingIndex(index);
  }
}

void UISegment::OnDrag(platform::PointerEventData& data) {
  if (!dragging) {
    platform::EventSystem::ForwardToParent(GetGameObject(), data, platform::EventSystem::DragPhase::DRAG);
    return;
  }
  GameObject* self = GetGameObject();
  GameObject* container = parent.Get();
  if (!container) return;
  // The tile follows the pointer.
  RectTransform* rect = RectTransform::Of(self);
  // Half a tile height is added because the tile's pivot is at its top; this puts the middle of
  // the tile on the pointer.
  if (RectTransform* floor = self->Parent() ? RectTransform::Of(self->Parent()) : nullptr)
    if (auto local = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(floor, data.position))
      rect->SetLocalPosition({local->x, local->y + TILE_HEIGHT / 2, 0});
  // The pointer's height in the list, against the heights of the shown children.
  RectTransform* list = RectTransform::Of(container);
  const auto local = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(list, data.position);
  if (!local) return;
  const float top = list->GetRect().YMax();
  std::vector<float> heights;
  std::vector<int> positions;
  for (int i = 0; i < container->ChildCount(); ++i) {
    GameObject* child = container->GetChild(i);
    // Hidden children take no room and are left out, while positions keeps the real sibling
    // indices: with children 0, 2 and 3 shown, a DropIndex of 1 means sibling 2.
    if (!child->ActiveSelf()) continue;
    heights.push_back(RectTransform::Of(child)->Size().y);
    positions.push_back(i);
  }
  if (positions.empty()) return;
  index = positions[DropIndex(local->y - top, heights)];
  GameObject* spacer = container->FindChild(SPACER);
  if (spacer) {
    const bool up = data.position.y > previous.y;
    const int count = container->ChildCount();
    const bool nextIsSpacer = index + 1 < count && container->GetChild(index + 1) == spacer;
    // Moves the spacer only the way the pointer goes. Going down, a spacer already just behind the
    // target stays, since setting it to index would push it back up.
    if (up || !nextIsSpacer) {
      if (!up)
        spacer->SetSiblingIndex(index);
      else if (index == 0 || container->GetChild(index - 1) != spacer)
        spacer->SetSiblingIndex(index);
    }
  }
  previous = data.position;
}

void UISegment::OnEndDrag(platform::PointerEventData& data) {
  if (!dragging) {
    platform::EventSystem::ForwardToParent(GetGameObject(), data, platform::EventSystem::DragPhase::END);
    return;
  }
  dragging = false;
  GameObject* self = GetGameObject();
  GameObject* container = parent.Get();
  UIShowSetup* board = self->GetComponentInParent<UIShowSetup>();
  if (!container) return;
  GameObject* spacer = container->FindChild(SPACER);
  self->SetParent(container, false);
  // The count already includes the returned tile, so count - 1 is the last place, and a larger
  // index is cut to it.
  self->SetSiblingIndex(std::min(index, container->ChildCount() - 1));
  if (spacer) {
    spacer->SetActive(false);
    spacer->SetAsLastSibling();
  }
  if (board) board->TilesMoved(segmentID, container);
}

// Meant to follow Draw: it overwrites the detail line, and it hides faces from shown on but never
// turns one on.
void UISegment::DrawTalk(const std::string& contender, const std::string& name, float panelHeight, std::size_t shown) {
  // The header band above a talk tile's booked panel.
  constexpr float HEADER_BAND = 118;
  if (platform::UILabel* label = detailLabel.Get()) {
    std::string detail = name;
    if (!contender.empty()) detail = contender + (detail.empty() ? "" : "  \u00b7  ") + detail;
    label->SetText(detail);
  }
  platform::GameObject* panel = activeState.Get();
  if (!panel) return;
  if (auto* element = panel->GetComponent<platform::LayoutElement>()) element->SetMinHeight(panelHeight);
  // The tile grows with its booked panel; a tile waiting for its setup keeps the board's height.
  const float height = pendingShown ? TILE_HEIGHT : std::max(TILE_HEIGHT, panelHeight + HEADER_BAND);
  // A panel of 230 with the band gives 348, while one of 100 gives 218 and so keeps TILE_HEIGHT,
  // 260. Preferred and minimum height get the same value, so the list's layout does not squeeze
  // the tile.
  if (platform::GameObject* root = GetGameObject()) {
    if (auto* element = root->GetComponent<platform::LayoutElement>()) {
      element->SetPreferredHeight(height);
      element->SetMinHeight(height);
    }
    platform::RectTransform::Of(root)->SetSizeDelta({0, height});
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    platform::GameObject* face = faces[i].root.Get();
    if (!face) continue;
    // Face 4 lands in the second column of the second row, at x 100 and y -115; rows go down,
    // hence the minus sign below.
    const float x = static_cast<float>(i % 3) * 100;
    const float y = -static_cast<float>(i / 3) * 115;
    platform::RectTransform::Of(face)->SetAnchoredPosition({x, y});
    if (i >= shown) face->SetActive(false);
  }
}

}  // namespace tuvex
