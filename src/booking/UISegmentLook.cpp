// The segment tile's look and its drags: the tile templates by kind, the list's "Spacer", what a
// tile draws from its segment, and reordering by drag in rearrange mode.
#include <algorithm>
#include <string>

#include "booking/SegmentSlots.h"
#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The icon starts at 24 and ends at 174, before the texts and faces begin at FACES_LEFT. A step of
// 100 leaves 16 between faces of 84, and seven of them reach 6 * 100 + 84 = 684, within the 770
// left on a tile 1000 wide.
constexpr float ICON_SIDE = 150;
constexpr float FACE_SIDE = 84;
constexpr float FACE_STEP = 100;
constexpr float FACES_LEFT = 200;
constexpr float BADGE_SIDE = 56;

// The alignment colours: pure good a bright sky blue, through the tweener's amber, to pure evil's
// red.
Color AlignColor(WrestlerBaseCard::Align align) {
  // Indexed by the alignment's value, so the order here must follow that enum.
  static const Color STEPS[] = {Color::FromHex(0x3FB8FF), Color::FromHex(0x5AA8E8), Color::FromHex(0x7F9FD0),
                                Color::FromHex(0xF0A830), Color::FromHex(0xE07A50), Color::FromHex(0xD8503C),
                                Color::FromHex(0xE0283C)};
  // A negative value turns into a very large unsigned number, so the single test below catches
  // both ends and gives the grey.
  const auto i = static_cast<std::size_t>(align);
  return i < std::size(STEPS) ? STEPS[i] : Color::FromHex(0x6E7896);
}

}  // namespace

// The start flag stays set over leading and repeated spaces, so only the first character after
// them counts. Words after the second add nothing: "Big Red Bus" gives "BR". An empty name gives
// empty text.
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

namespace {

// The belt's caption on a title match: the title's name without the number of its second or
// third belt.
std::string TitleCaption(Segment::TitleMatchType type) {
  // Final digits from 2 to 9 are cut, so "TAG3" is looked up as "TAG". The loop tests for empty
  // first, because back() on an empty string is undefined.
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
  // Whole names are compared, so "TAG" does not catch "TAGTV" and the order of the table does not
  // matter.
  for (const auto& [key, caption] : NAMES)
    if (name == key) return std::string(caption) + " Title";
  return name + " Title";
}

// Who is booked, as one line: the sides of a match ("A vs B", "A & B vs C & D"), the talkers of
// a mic spot or skit, or the number of entrants of a battle royal.
std::string Matchup(const Segment& seg) {
  // Checks the slot against the card list before reading it, so a caller may ask for slots this
  // segment does not hold.
  const auto name = [&seg](int32_t slot) -> std::string {
    const auto i = static_cast<std::size_t>(slot);
    const auto* card = i < seg.cards.size() ? dynamic_cast<const WrestlerBaseCard*>(seg.cards[i].get()) : nullptr;
    return card ? card->Name() : std::string();
  };
  const auto join = [](const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts) {
      if (part.empty()) continue;
      // The separator goes in only once something has been written, so gaps leave no stray one:
      // "", "A", "", "B" joined with ", " gives "A, B".
      if (!out.empty()) out += between;
      out += part;
    }
    return out;
  };
  if (Segment::IsBattleRoyal(seg.segmentType)) {
    int entrants = 0;
    // Counts wrestlers rather than slots, so empty slots and other cards add nothing. With none
    // booked the line stays empty instead of reading "0 entrants".
    for (std::size_t i = SegmentSlots::BATTLE_ROYAL_FIRST; i < seg.cards.size(); ++i)
      if (dynamic_cast<const WrestlerBaseCard*>(seg.cards[i].get())) ++entrants;
    return entrants > 0 ? std::to_string(entrants) + " entrants" : std::string();
  }
  if (Segment::IsMicOrSkit(seg.segmentType)) {
    std::vector<std::string> talkers;
    // Each slot from TALK_FIRST to the end is asked; a card there that is no wrestler comes back
    // as empty text and is dropped by join.
    for (int32_t slot = SegmentSlots::TALK_FIRST; slot < static_cast<int32_t>(seg.cards.size()); ++slot)
      talkers.push_back(name(slot));
    return join(talkers, ", ");
  }
  std::vector<std::string> sides;
  // Joined twice, members first and then sides. Side numbers start at 1, not 0.
  for (int32_t side = 1; side <= 4; ++side) {
    std::vector<std::string> members;
    for (const int32_t slot : SegmentSlots::SideSlots(seg.segmentType, side)) members.push_back(name(slot));
    sides.push_back(join(members, " & "));
  }
  return join(sides, " vs ");
}

// Makes the tile's plain texts. Raycasts are off so that a press on a text reaches the button
// behind it, and a text too long for its area ends in an ellipsis.
platform::UILabel* Caption(GameObject* parent, const std::string& name, float size, const std::string& face,
                           Color color) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, face, color);
  label->SetRaycastTarget(false);
  label->SetOverflow(platform::TextOverflow::ELLIPSIS);
  return label;
}

// A small round badge with a letter: venue, team and belt bonuses.
GameObject* Badge(GameObject* parent, const std::string& name, const std::string& letter, Color color, float x,
                  float y) {
  // The radius of 28 is half of BADGE_SIDE, which makes the square panel round; the two have to
  // change together.
  platform::UIImage* dot = platform::UIFactory::Panel(parent, name, color, {BADGE_SIDE, BADGE_SIDE}, 28);
  dot->SetRaycastTarget(false);
  RectTransform::Of(dot->GetGameObject())->Place({1, 1}, {x, y}, {BADGE_SIDE, BADGE_SIDE});
  platform::UILabel* mark =
      platform::UIFactory::Label(dot->GetGameObject(), "Mark", letter, 34, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(mark->GetGameObject()), 0, 0, 0, 0);
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  mark->SetRaycastTarget(false);
  // Starts hidden; Draw shows it once the matching bonus flag is set.
  dot->GetGameObject()->SetActive(false);
  return dot->GetGameObject();
}

}  // namespace

// Gives mixed case on purpose of display only: Build sets its kind label to capitals itself. A
// value outside the listed types is called "Segment".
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
  return "Segment";
}

// The three tag kinds share one colour and the two battle royals another; the default serves the
// single matches. Build paints the box with it, and Draw uses it for the disc of a card that is no
// wrestler.
Color UISegment::KindColor(SegmentType type) {
  switch (type) {
    case SegmentType::MIC_SPOT: return Color::FromHex(0x6A3C8C);
    case SegmentType::SKIT: return Color::FromHex(0x2F6E6A);
    case SegmentType::TAG_MATCH:
    case SegmentType::TAG3_MATCH:
    case SegmentType::TAG2_MATCH: return Color::FromHex(0x2C4E8E);
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: return Color::FromHex(0x8A3A2E);
    default: return Color::FromHex(0x24386E);
  }
}

// Creates the tile from back to front: the box with its button, the icon and texts, the pending
// and active panels, then the badges. Parts that later code changes are kept on the tile. No click
// handler is added here; that is left to Wire.
UISegment* UISegment::Build(GameObject* parent, SegmentType type, bool extra) {
  RectTransform* rect =
      RectTransform::Create(extra ? "ExtraSegment" : "Segment" + std::to_string(static_cast<int>(type)), parent);
  // Anchored along the parent's top edge, so a width delta of 0 means the parent's full width. The
  // pivot at the top is what OnDrag counts on when it centres the tile on the pointer.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, TILE_HEIGHT});
  GameObject* root = rect->GetGameObject();
  // The list takes a tile's height from this element, so a tile that has to grow must change it
  // here and not only in its size.
  auto* layout = root->AddComponent<platform::LayoutElement>();
  layout->SetPreferredHeight(TILE_HEIGHT);
  layout->SetMinHeight(TILE_HEIGHT);
  auto* tile = root->AddComponent<UISegment>();
  tile->segmentID = -1;

  platform::UIImage* box = ShellWidgets::Box(root, "Box", extra ? ShellWidgets::PanelColor() : KindColor(type));
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 0, 0, 0, 0);
  tile->background = box;
  // The button sits on the box, not on the root, and the other parts are children of the box. The
  // drawn tile can shrink when pressed while the root keeps its size in the list.
  auto* button = box->GetGameObject()->AddComponent<platform::UIButton>();
  button->SetTargetGraphic(box);
  button->SetPressedScale(0.97f);
  tile->setupButton = button;
  GameObject* face = box->GetGameObject();

  RectTransform* iconRect = RectTransform::Create("Icon", face);
  iconRect->Place({0, 0.5f}, {24, 0}, {ICON_SIDE, ICON_SIDE});
  iconRect->SetPivot({0, 0.5f});
  auto* icon = iconRect->GetGameObject()->AddComponent<platform::UIImage>();
  // The sprite's name is built from the type's number, so renumbering the enum would bring up the
  // wrong icons. A type with value 2 loads "SegmentIcons/2".
  icon->SetSprite("SegmentIcons/" + std::to_string(static_cast<int>(type)));
  icon->SetRaycastTarget(false);
  tile->kindIcon = icon;

  platform::UILabel* order = Caption(face, "Order", 40, "display", Color::FromHex(0xFFD24A));
  RectTransform::Of(order->GetGameObject())->Place({0, 1}, {20, -12}, {70, 48});
  RectTransform::Of(order->GetGameObject())->SetPivot({0, 1});
  tile->orderLabel = order;

  platform::UILabel* kind = Caption(face, "Kind", 52, "display", Color::White());
  kind->SetUpperCase(true);
  kind->SetCharacterSpacing(2);
  kind->SetText(extra ? "Extra Segment" : KindName(type));
  // The insets are left, bottom, right and top. The label gets 260 - 190 - 12 = 58 units of
  // height, and ends 340 before the right edge to leave room for the badges, whose offsets run to
  // 276.
  ShellWidgets::Inset(RectTransform::Of(kind->GetGameObject()), FACES_LEFT, TILE_HEIGHT - 70, 340, 12);
  tile->kindLabel = kind;
  platform::UILabel* detail = Caption(face, "Detail", 34, "heading", Color::FromHex(0xFFD24A));
  // Lies just under the kind label, from 70 to 108 units below the top edge.
  ShellWidgets::Inset(RectTransform::Of(detail->GetGameObject()), FACES_LEFT, TILE_HEIGHT - 108, 30, 70);
  tile->detailLabel = detail;

  // Waiting for its setup: the call to book it; booked: the faces and who they are.
  RectTransform* pendingRect = RectTransform::Create("Pending", face);
  // Pending and Active take nearly the same area under the two text lines, so only one of them
  // should be on at a time.
  ShellWidgets::Inset(pendingRect, FACES_LEFT, 16, 30, 118);
  platform::UIImage* pendingBox =
      platform::UIFactory::Panel(pendingRect->GetGameObject(), "Call", Color(0, 0, 0, 0.35f), {0, 0}, 20);
  // The panel was made with size 0; the insets stretch it over Pending.
  ShellWidgets::Inset(RectTransform::Of(pendingBox->GetGameObject()), 0, 0, 0, 0);
  pendingBox->SetRaycastTarget(false);
  platform::UILabel* call = Caption(pendingRect->GetGameObject(), "Text", 40, "heading", Color::FromHex(0xFFD24A));
  call->SetText(extra ? "Buy an extra segment" : "To be booked");
  call->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  ShellWidgets::Inset(RectTransform::Of(call->GetGameObject()), 0, 0, 0, 0);
  tile->pendingState = pendingRect->GetGameObject();

  RectTransform* activeRect = RectTransform::Create("Active", face);
  // The insets above and below, 110 and 8, add up to 118, the HEADER_BAND of DrawTalk. A tile
  // grown to panelHeight + 118 therefore leaves this panel exactly panelHeight.
  ShellWidgets::Inset(activeRect, FACES_LEFT, 8, 30, 110);
  tile->activeState = activeRect->GetGameObject();
  platform::UILabel* names = Caption(activeRect->GetGameObject(), "Names", 40, "body", Color::White());
  // Starts 84 + 6 = 90 units down, under the row of faces.
  ShellWidgets::Inset(RectTransform::Of(names->GetGameObject()), 0, 0, 0, FACE_SIDE + 6);
  // A long line first shrinks from 40 towards 32; past that, the ellipsis set by Caption cuts it.
  names->SetAutoSize(true, 32, 40);
  tile->namesLabel = names;
  // Draw gives the i-th shown card to the i-th face, so the faces are added from left to right;
  // face 3 starts at x 300.
  for (std::size_t i = 0; i < FACES; ++i) {
    RectTransform* slot = RectTransform::Create("Face" + std::to_string(i), activeRect->GetGameObject());
    slot->Place({0, 1}, {static_cast<float>(i) * FACE_STEP, 0}, {FACE_SIDE, FACE_SIDE});
    slot->SetPivot({0, 1});
    platform::UIImage* disc = platform::UIFactory::Panel(slot->GetGameObject(), "Disc", Color::FromHex(0x6E7896),
                                                         {FACE_SIDE, FACE_SIDE}, static_cast<int>(FACE_SIDE / 2));
    ShellWidgets::Inset(RectTransform::Of(disc->GetGameObject()), 0, 0, 0, 0);
    disc->SetRaycastTarget(false);
    platform::UILabel* initials = Caption(disc->GetGameObject(), "Initials", 38, "display", Color::White());
    initials->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    ShellWidgets::Inset(RectTransform::Of(initials->GetGameObject()), 0, 0, 0, 0);
    // Made after the initials, so the picture covers them, and the letters show when Draw switches
    // it off. It has to stay a direct child of the disc, because Draw reaches the disc as the
    // picture's parent.
    RectTransform* pictureRect = RectTransform::Create("Picture", disc->GetGameObject());
    ShellWidgets::Inset(pictureRect, 0, 0, 0, 0);
    auto* picture = pictureRect->GetGameObject()->AddComponent<platform::UIImage>();
    picture->SetRaycastTarget(false);
    slot->GetGameObject()->SetActive(false);
    tile->faces.push_back({slot->GetGameObject(), picture, initials});
  }
  // Bonus badges in the top right corner: venue per side, team per side, the belt.
  tile->venueIcons = {Badge(face, "Venue0", "V", Color::FromHex(0x2E8B57), -20, -16),
                      Badge(face, "Venue1", "V", Color::FromHex(0x2E8B57), -84, -16)};
  // The offsets go on in steps of 64, a badge of 56 and a gap of 8. A badge's place in its list is
  // also the index of its flag in the matching bonus vector.
  tile->teamIcons = {Badge(face, "Team0", "T", Color::FromHex(0x4682B4), -148, -16),
                     Badge(face, "Team1", "T", Color::FromHex(0x4682B4), -212, -16)};
  tile->beltIcons = {Badge(face, "Belt0", "B", Color::FromHex(0xC8A028), -276, -16)};
  // A new tile begins as waiting for its setup, so Pending stays on. The root is then hidden,
  // since this is a template and not yet a tile in use.
  tile->activeState->SetActive(false);
  root->SetActive(false);
  return tile;
}

// The drag handlers find this object by its name, so it must be created as SPACER. It is as high
// as a plain tile and holds a gap open during a drag. While hidden it is also left out of the
// heights that OnDrag collects.
GameObject* UISegment::BuildSpacer(GameObject* container) {
  RectTransform* rect = RectTransform::Create(SPACER, container);
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, TILE_HEIGHT});
  auto* layout = rect->GetGameObject()->AddComponent<platform::LayoutElement>();
  layout->SetPreferredHeight(TILE_HEIGHT);
  platform::UIImage* slot =
      platform::UIFactory::Panel(rect->GetGameObject(), "Slot", Color(1, 1, 1, 0.08f), {0, 0}, 28);
  ShellWidgets::Inset(RectTransform::Of(slot->GetGameObject()), 0, 0, 0, 0);
  slot->SetRaycastTarget(false);
  rect->GetGameObject()->SetActive(false);
  return rect->GetGameObject();
}

platform::UIScrollView* UISegment::BuildTileList(GameObject* root, float left, float bottom, float right, float top) {
  // The size given here is only a start; the insets below replace it.
  platform::UIScrollView* area = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  ShellWidgets::Inset(RectTransform::Of(area->GetGameObject()), left, bottom, right, top);
  if (auto* image = area->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(Color(0, 0, 0, 0.25f));
  area->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* content = area->Content();
  auto* column = content->GetGameObject()->AddComponent<platform::VerticalLayoutGroup>();
  // Has to be the same gap that DropIndex adds to each height. With another spacing the drop
  // position would be further off with each tile down the list.
  column->SetSpacing(TILE_GAP);
  // The group sets both sizes of its children: the full width, and the height their LayoutElement
  // asks for. Height is not expanded, so a short list does not stretch its tiles.
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  column->SetPadding({6, 6, 6, 6});
  // Lets the content grow to the height its tiles need, which is what the view scrolls over: three
  // tiles of 260 take 780 + 2 * 5 for gaps + 2 * 6 for padding = 802.
  content->GetGameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PREFERRED_SIZE);
  return area;
}

void UISegment::Wire() {
  // Captured in place of a bare this, and tested at each click, because the handler may be called
  // after the tile is gone.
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
  // The icons depend on the flags alone, so they are handled before the test for a bound segment.
  // The size test keeps an icon without a flag from reading past the vector.
  for (std::size_t i = 0; i < venueIcons.size(); ++i) show(venueIcons[i], i < venueBonus.size() && venueBonus[i]);
  for (std::size_t i = 0; i < teamIcons.size(); ++i) show(teamIcons[i], i < teamBonus.size() && teamBonus[i]);
  for (std::size_t i = 0; i < beltIcons.size(); ++i) show(beltIcons[i], i < beltBonus.size() && beltBonus[i]);
  if (!currentSegment) return;
  const Segment& seg = *currentSegment;
  if (platform::UILabel* label = kindLabel.Get()) label->SetText(KindName(seg.segmentType));
  if (platform::UILabel* label = detailLabel.Get()) {
    // Starts empty on each draw, so a segment that is neither a title nor a tournament match
    // clears an older text.
    std::string detail;
    if (seg.isTitleMatch && seg.titleMatchType != Segment::TitleMatchType::NONE)
      detail = TitleCaption(seg.titleMatchType);
    if (seg.isTournamentMatch) detail += std::string(detail.empty() ? "" : " - ") + "Tournament";
    label->SetText(detail);
  }
  // A pending segment shows no names and, below, no faces, even when it already holds cards.
  if (platform::UILabel* label = namesLabel.Get()) label->SetText(seg.isPendingSetup ? std::string() : Matchup(seg));
  // The booked people first, then the other booked cards, as many as there are faces.
  std::vector<std::shared_ptr<BaseCard>> shown;
  // Two passes over the same cards set the order: wrestlers in slot order, then the rest without
  // the venue. With seven faces, an eighth card is not shown.
  for (const auto& card : seg.cards)
    if (card && dynamic_cast<const WrestlerBaseCard*>(card.get())) shown.push_back(card);
  for (const auto& card : seg.cards)
    if (card && !dynamic_cast<const WrestlerBaseCard*>(card.get()) && card->cardType != CardType::VENUE)
      shown.push_back(card);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Face& f = faces[i];
    GameObject* root = f.root.Get();
    if (!root) continue;
    const bool on = !seg.isPendingSetup && i < shown.size();
    // Switched off as well as on, so faces left from an earlier draw with more cards disappear.
    root->SetActive(on);
    if (!on) continue;
    const BaseCard& card = *shown[i];
    if (platform::UILabel* label = f.initials.Get()) label->SetText(UISegment::Initials(card.Name()));
    const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
    if (GameObject* disc = f.picture.Get() ? f.picture.Get()->GetGameObject()->Parent() : nullptr)
      if (auto* image = disc->GetComponent<platform::UIImage>())
        image->SetColor(wrestler ? AlignColor(wrestler->currentCharacterAllignment) : KindColor(seg.segmentType));
    if (platform::UIImage* picture = f.picture.Get()) {
      auto sprite = platform::Sprite::Load(card.HeadshotImage());
      picture->SetSprite(sprite);
      picture->SetEnabled(sprite != nullptr);
    }
  }
}

// Asked only before a drag starts. OnDrag and OnEndDrag go by the dragging flag, so a drag that
// has begun is finished even if the mode is switched off meanwhile.
bool UISegment::Reordering() const {
  return UIShowSetup::isRearrange && segmentID >= 0 && GetGameObject() &&
         GetGameObject()->GetComponentInParent<UIShowSetup>();
}

// Keeps the view once found; if the Ref gives null again, it is looked up anew from the tile's
// parent.
platform::UIScrollView* UISegment::Scroll() {
  if (!scroll.Get() && GetGameObject() && GetGameObject()->Parent())
    scroll = platform::Ref<platform::UIScrollView>(
        GetGameObject()->Parent()->GetComponentInParent<platform::UIScrollView>());
  return scroll.Get();
}

// While the tile can be reordered the event stops here, so the scroll view does not get ready to
// scroll under the dragged tile.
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
  Scroll();
  dragging = true;
  index = self->GetSiblingIndex();
  // Remembered because the tile is about to hang on the board's object, from where Parent no
  // longer leads to the list.
  parent = platform::Ref<GameObject>(container);
  previous = data.position;
  GameObject* spacer = container->FindChild(SPACER);
  // The tile floats above the list, on the screen's own object.
  self->SetParent(board->GetGameObject(), true);
  self->SetAsLastSibling();
  if (spacer) {
    // After SetParent the tile's old place is free, and the spacer takes exactly that index, so
    // the tiles below stay where they were.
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
  // The pointer is converted into the coordinates of the object the tile hangs on now, since
  // SetLocalPosition is relative to that and not to the list.
  if (RectTransform* floor = self->Parent() ? RectTransform::Of(self->Parent()) : nullptr)
    if (auto local = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(floor, data.position))
      rect->SetLocalPosition({local->x, local->y + TILE_HEIGHT / 2, 0});
  // The pointer's height in the list, against the heights of the shown children.
  RectTransform* list = RectTransform::Of(container);
  const auto local = platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(list, data.position);
  if (!local) return;
  // The list's zero point depends on its pivot. Taking the top edge off gives DropIndex 0 at the
  // top and negative values further down.
  const float top = list->GetRect().YMax();
  std::vector<float> heights;
  std::vector<int> positions;
  for (int i = 0; i < container->ChildCount(); ++i) {
    GameObject* child = container->GetChild(i);
    if (!child->ActiveSelf()) continue;
    heights.push_back(RectTransform::Of(child)->Size().y);
    positions.push_back(i);
  }
  if (positions.empty()) return;
  // Both vectors have the same length and are not empty here, so the result of DropIndex is a
  // valid place in positions.
  index = positions[DropIndex(local->y - top, heights)];
  GameObject* spacer = container->FindChild(SPACER);
  if (spacer) {
    // Screen y grows upward. With the spacer at 2, a pointer going down over child 1 changes
    // nothing, while one going up over child 1 moves the spacer to 1. Going up, a spacer just
    // before the target stays, since setting it to index would move it down.
    const bool up = data.position.y > previous.y;
    const int count = container->ChildCount();
    const bool nextIsSpacer = index + 1 < count && container->GetChild(index + 1) == spacer;
    if (up || !nextIsSpacer) {
      if (!up)
        spacer->SetSiblingIndex(index);
      else if (index == 0 || container->GetChild(index - 1) != spacer)
        spacer->SetSiblingIndex(index);
    }
  }
  // Set after the comparison, so the next step measures its direction from this one.
  previous = data.position;
}

void UISegment::OnEndDrag(platform::PointerEventData& data) {
  if (!dragging) {
    platform::EventSystem::ForwardToParent(GetGameObject(), data, platform::EventSystem::DragPhase::END);
    return;
  }
  // Cleared before the early return below, so a list that is gone cannot leave the tile in its
  // dragging state.
  dragging = false;
  GameObject* self = GetGameObject();
  GameObject* container = parent.Get();
  UIShowSetup* board = self->GetComponentInParent<UIShowSetup>();
  if (!container) return;
  GameObject* spacer = container->FindChild(SPACER);
  // Passes false, unlike the start of the drag: the list's layout places the tile again, so its
  // floating position need not be kept.
  self->SetParent(container, false);
  // Clamped after the tile is back in the list, when the child count includes it: with 5 children
  // the last index is 4.
  self->SetSiblingIndex(std::min(index, container->ChildCount() - 1));
  if (spacer) {
    spacer->SetActive(false);
    // Put behind the tiles so that it does not take up an index between them when the board
    // receives the list.
    spacer->SetAsLastSibling();
  }
  // Comes last, when the children are in their final order. segmentID is still the tile's index
  // from before the move.
  if (board) board->TilesMoved(segmentID, container);
}

}  // namespace tuvex
