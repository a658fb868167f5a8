// The segment tile's build: the tile templates by kind, the list's "Spacer" and the scrolling
// column the tiles are held in.
#include <string>

#include "booking/UIBattleRoyalSegment.h"
#include "booking/UIMatchSegment.h"
#include "booking/UIMatchType.h"
#include "booking/UIMicSpotSegment.h"
#include "booking/UISkitSegment.h"
#include "booking/UISegment.h"
#include "booking/UITagMatchSegment.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The icon starts at 24 and is 150 wide, so it ends at 174, and the texts and faces start clear of
// it at 200. Faces 84 wide at a step of 100 leave gaps of 16.
constexpr float ICON_SIDE = 150;
constexpr float FACE_SIDE = 84;
constexpr float FACE_STEP = 100;
constexpr float FACES_LEFT = 200;
constexpr float BADGE_SIDE = 56;

// Makes an empty label that lets presses through to the tile's button and cuts long text with an
// ellipsis.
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
  // The corner radius of 28 is half of BADGE_SIDE, which makes the panel a circle; the two have to
  // change together.
  platform::UIImage* dot = platform::UIFactory::Panel(parent, name, color, {BADGE_SIDE, BADGE_SIDE}, 28);
  dot->SetRaycastTarget(false);
  // Anchored to the tile's top right corner, so x and y are negative to bring the badge inside.
  RectTransform::Of(dot->GetGameObject())->Place({1, 1}, {x, y}, {BADGE_SIDE, BADGE_SIDE});
  platform::UILabel* mark =
      platform::UIFactory::Label(dot->GetGameObject(), "Mark", letter, 34, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(mark->GetGameObject()), 0, 0, 0, 0);
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  mark->SetRaycastTarget(false);
  // Badges start hidden, as a new tile has no bonuses to show.
  dot->GetGameObject()->SetActive(false);
  return dot->GetGameObject();
}

// The tile's field, which is also the button that opens the segment's setup.
GameObject* Field(GameObject* root, UISegment* tile, SegmentType type, bool extra) {
  // An extra tile takes the neutral panel color whatever its type, since no kind has been chosen
  // for it.
  platform::UIImage* box =
      ShellWidgets::Box(root, "Box", extra ? ShellWidgets::PanelColor() : UISegment::KindColor(type));
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 0, 0, 0, 0);
  tile->background = box;
  // The button sits on the box that fills the tile, so the whole tile can be pressed. Anything
  // laid over it must have its raycast target off, or it would swallow the press.
  auto* button = box->GetGameObject()->AddComponent<platform::UIButton>();
  button->SetTargetGraphic(box);
  button->SetPressedScale(0.97f);
  tile->setupButton = button;
  return box->GetGameObject();
}

// The kind's icon, the place in the running order, the kind's name and the detail line.
void Header(GameObject* face, UISegment* tile, SegmentType type, bool extra) {
  // Fills the part of the tile that stays the same whether the segment is pending or booked.
  RectTransform* iconRect = RectTransform::Create("Icon", face);
  iconRect->Place({0, 0.5f}, {24, 0}, {ICON_SIDE, ICON_SIDE});
  iconRect->SetPivot({0, 0.5f});
  auto* icon = iconRect->GetGameObject()->AddComponent<platform::UIImage>();
  // The sprite's path is built from the enum's number, so a type with value 3 loads
  // SegmentIcons/3. Renumbering SegmentType would swap the pictures.
  icon->SetSprite("SegmentIcons/" + std::to_string(static_cast<int>(type)));
  icon->SetRaycastTarget(false);
  tile->kindIcon = icon;

  platform::UILabel* order = Caption(face, "Order", 40, "display", Look::NOTICE_GOLD);
  RectTransform::Of(order->GetGameObject())->Place({0, 1}, {20, -12}, {70, 48});
  RectTransform::Of(order->GetGameObject())->SetPivot({0, 1});
  tile->orderLabel = order;

  platform::UILabel* kind = Caption(face, "Kind", 52, "display", Color::White());
  kind->SetUpperCase(true);
  kind->SetCharacterSpacing(2);
  kind->SetText(extra ? "Extra Segment" : UISegment::KindName(type));
  // The insets run left, bottom, right, top, so this line covers 12 to 70 below the tile's top.
  // The 340 on the right keeps it clear of the badges, the farthest of which sits at -276 and is
  // 56 wide.
  ShellWidgets::Inset(RectTransform::Of(kind->GetGameObject()), FACES_LEFT, UISegment::TILE_HEIGHT - 70, 340, 12);
  tile->kindLabel = kind;
  platform::UILabel* detail = Caption(face, "Detail", 34, "heading", Look::NOTICE_GOLD);
  // Covers 70 to 108 below the top, starting exactly where the kind's line ends.
  ShellWidgets::Inset(RectTransform::Of(detail->GetGameObject()), FACES_LEFT, UISegment::TILE_HEIGHT - 108, 30, 70);
  tile->detailLabel = detail;
}

// Waiting for its setup: the call to book it.
void Pending(GameObject* face, UISegment* tile, bool extra) {
  RectTransform* pendingRect = RectTransform::Create("Pending", face);
  // Starts 118 below the top, 10 under the detail line, and takes nearly the same area as the
  // booked state built in Booked, so only one of the two should be on.
  ShellWidgets::Inset(pendingRect, FACES_LEFT, 16, 30, 118);
  platform::UIImage* pendingBox =
      platform::UIFactory::Panel(pendingRect->GetGameObject(), "Call", Color(0, 0, 0, 0.35f), {0, 0}, 20);
  // The panel was made with no size of its own; the zero insets stretch it over its parent.
  ShellWidgets::Inset(RectTransform::Of(pendingBox->GetGameObject()), 0, 0, 0, 0);
  pendingBox->SetRaycastTarget(false);
  platform::UILabel* call = Caption(pendingRect->GetGameObject(), "Text", 40, "heading", Look::NOTICE_GOLD);
  call->SetText(extra ? "Buy an extra segment" : "To be booked");
  call->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  ShellWidgets::Inset(RectTransform::Of(call->GetGameObject()), 0, 0, 0, 0);
  // Left switched on, unlike the active state, so a new tile first shows the call to book.
  tile->pendingState = pendingRect->GetGameObject();
}

// One booked person's disc: the initials under the picture.
UISegment::Face FaceSlot(GameObject* parent, std::size_t i) {
  RectTransform* slot = RectTransform::Create("Face" + std::to_string(i), parent);
  // Slots run to the right from the parent's left edge: face 0 at 0, face 1 at 100, face 2 at 200.
  slot->Place({0, 1}, {static_cast<float>(i) * FACE_STEP, 0}, {FACE_SIDE, FACE_SIDE});
  slot->SetPivot({0, 1});
  platform::UIImage* disc = platform::UIFactory::Panel(slot->GetGameObject(), "Disc", Look::FACE_GREY,
                                                       {FACE_SIDE, FACE_SIDE}, static_cast<int>(FACE_SIDE / 2));
  ShellWidgets::Inset(RectTransform::Of(disc->GetGameObject()), 0, 0, 0, 0);
  disc->SetRaycastTarget(false);
  platform::UILabel* initials = Caption(disc->GetGameObject(), "Initials", 38, "display", Color::White());
  initials->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  ShellWidgets::Inset(RectTransform::Of(initials->GetGameObject()), 0, 0, 0, 0);
  // Created after the initials under the same disc, so a loaded picture is drawn over them.
  RectTransform* pictureRect = RectTransform::Create("Picture", disc->GetGameObject());
  ShellWidgets::Inset(pictureRect, 0, 0, 0, 0);
  auto* picture = pictureRect->GetGameObject()->AddComponent<platform::UIImage>();
  picture->SetRaycastTarget(false);
  slot->GetGameObject()->SetActive(false);
  // The order has to match the fields of Face: the slot's object, the picture, the initials.
  return {slot->GetGameObject(), picture, initials};
}

// Booked: the faces and who they are.
void Booked(GameObject* face, UISegment* tile) {
  RectTransform* activeRect = RectTransform::Create("Active", face);
  ShellWidgets::Inset(activeRect, FACES_LEFT, 8, 30, 110);
  tile->activeState = activeRect->GetGameObject();
  platform::UILabel* names = Caption(activeRect->GetGameObject(), "Names", 40, "body", Color::White());
  // The top inset is 84 + 6 = 90, which puts the names just under the row of faces.
  ShellWidgets::Inset(RectTransform::Of(names->GetGameObject()), 0, 0, 0, FACE_SIDE + 6);
  names->SetAutoSize(true, 32, 40);
  tile->namesLabel = names;
  // All the slots are made up front and hidden, so showing a segment only has to fill and switch
  // on the ones it needs.
  for (std::size_t i = 0; i < UISegment::FACES; ++i) tile->faces.push_back(FaceSlot(activeRect->GetGameObject(), i));
}

// Bonus badges in the top right corner: venue per side, team per side, the belt.
void Badges(GameObject* face, UISegment* tile) {
  // Badges are laid out from right to left 64 apart, from -20 to -276, so each 56 wide disc has a
  // gap of 8. The position in each list is the side it stands for.
  tile->venueIcons = {Badge(face, "Venue0", "V", Look::GO_GREEN, -20, -16),
                      Badge(face, "Venue1", "V", Look::GO_GREEN, -84, -16)};
  tile->teamIcons = {Badge(face, "Team0", "T", Look::STEEL_BLUE, -148, -16),
                     Badge(face, "Team1", "T", Look::STEEL_BLUE, -212, -16)};
  tile->beltIcons = {Badge(face, "Belt0", "B", Look::BELT_GOLD, -276, -16)};
}

// The tile's component: the kinds with a tile of their own get it; an extra segment's empty tile
// and the other kinds keep the shared one.
UISegment* AddTile(GameObject* root, SegmentType type, bool extra, bool round) {
  // The order of these tests matters: a round wins over its type, so BuildRound's MATCH gets a
  // UIMatchType and not a UIMatchSegment, and an extra tile ignores its type.
  if (round) return root->AddComponent<UIMatchType>();
  if (extra) return root->AddComponent<UISegment>();
  switch (type) {
    // Kinds that differ only in their number of sides share a tile class.
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4: return root->AddComponent<UIMatchSegment>();
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: return root->AddComponent<UIBattleRoyalSegment>();
    case SegmentType::MIC_SPOT: return root->AddComponent<UIMicSpotSegment>();
    case SegmentType::SKIT: return root->AddComponent<UISkitSegment>();
    case SegmentType::TAG_MATCH:
    case SegmentType::TAG2_MATCH:
    case SegmentType::TAG3_MATCH: return root->AddComponent<UITagMatchSegment>();
    default: return root->AddComponent<UISegment>();
  }
}

}  // namespace

UISegment* UISegment::BuildRound(GameObject* parent) {
  UISegment* tile = Build(parent, SegmentType::MATCH, false, true);
  // The cast holds only because Build was called with round set, which makes AddTile return a
  // UIMatchType.
  auto* round = static_cast<UIMatchType*>(tile);
  // The round's match card is picked into slot 0 of its segment.
  RectTransform* pick = RectTransform::Create("Selector", tile->GetGameObject());
  // The selector gets a child object of its own, apart from the tile's component on the root.
  auto* selector = pick->GetGameObject()->AddComponent<UISelector>();
  selector->selectorType = SelectorType::Match;
  selector->type = CardType::MATCH;
  selector->optionIndex = 0;
  round->selector = selector;
  return tile;
}

// The component is added before the parts, because each helper stores its widgets in it. Field
// must come first among the helpers, since its box is the parent of the rest.
UISegment* UISegment::Build(GameObject* parent, SegmentType type, bool extra, bool round) {
  RectTransform* rect =
      RectTransform::Create(extra ? "ExtraSegment" : "Segment" + std::to_string(static_cast<int>(type)), parent);
  // Stretches with the parent's width and hangs from its top; only the height is fixed.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, TILE_HEIGHT});
  GameObject* root = rect->GetGameObject();
  // Tells a layout group the tile's height, both preferred and least, so a crowded column does not
  // squeeze it.
  auto* layout = root->AddComponent<platform::LayoutElement>();
  layout->SetPreferredHeight(TILE_HEIGHT);
  layout->SetMinHeight(TILE_HEIGHT);
  UISegment* tile = AddTile(root, type, extra, round);
  // No segment yet. UIShowPreview, for one, sets the real position on the copy before asking it to
  // show anything.
  tile->segmentID = -1;

  GameObject* face = Field(root, tile, type, extra);
  Header(face, tile, type, extra);
  Pending(face, tile, extra);
  Booked(face, tile);
  Badges(face, tile);
  // The test on extra follows AddTile, which gives an extra tile the shared class even when its
  // type is MIC_SPOT.
  if (type == SegmentType::MIC_SPOT && !extra) tile->activeState->AddComponent<platform::LayoutElement>();
  tile->activeState->SetActive(false);
  // The finished tile is inactive and does not show until something switches it on.
  root->SetActive(false);
  return tile;
}

// Has the anchors, pivot and height of a tile, so it takes up one tile's room in the column while
// showing only a faint slot. It carries no UISegment.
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
  platform::UIScrollView* area = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  // Replaces the starting size of 1000 by 1000: the four values are the distances to the root's
  // edges.
  ShellWidgets::Inset(RectTransform::Of(area->GetGameObject()), left, bottom, right, top);
  if (auto* image = area->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(Color(0, 0, 0, 0.25f));
  // Clamped, so the list stops at its ends instead of being pulled past them.
  area->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* content = area->Content();
  // Stacks the tiles TILE_GAP apart, using the heights their LayoutElements give.
  ShellWidgets::Column(content, 6, TILE_GAP);
  return area;
}

}  // namespace tuvex
