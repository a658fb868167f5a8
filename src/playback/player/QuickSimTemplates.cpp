/*
 * Builds the 29 hidden quick-view templates in code and answers which kind and how many slots each
 * index has. Build loops over the indexes and hands each to Template, which asks KindOf and
 * SlotsOf what to make, then lets the small helpers add children and fill the QuickSim component's
 * slot and badge lists as they go. The position in the player's sims list is the template index,
 * so the loop order matters. Child order matters too, since ShowMerch finds its board by position.
 */
#include "playback/player/QuickSimTemplates.h"

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/player/QuickSim.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/RingLook.h"

namespace tuvex {
namespace {

using Kind = Segment::SegmentType;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// The view's canvas, in view units: wide enough for a battle royal's two rows of ten.
constexpr Vector2 VIEW_SIZE{3900, 2200};
// Where the figures' feet stand (the ring's front edge) and the badges above their heads.
constexpr float FLOOR_Y = 50;
// Slots and badges are placed from the view's middle, so this is 950 units above FLOOR_Y, inside
// the canvas's upper half of 1100.
constexpr float BADGE_Y = 1000;
constexpr float SLOT_WIDTH = 360;
constexpr float SPREAD = 3000;
constexpr float HEADSHOT = 300;
constexpr float HEADSHOT_PITCH = 340;

// The anchor is the parent's middle (0.5, 0.5), so a position is an offset from there, whether the
// parent is the view or a headshot frame.
platform::UIImage* Image(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at,
                         Vector2 size, platform::Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->Place({0.5f, 0.5f}, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite(sprite);
  image->SetColor(color);
  // These pictures are only for show; as raycast targets they would catch presses meant for
  // controls behind them.
  image->SetRaycastTarget(false);
  return image;
}

platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size,
                        platform::Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // Stretched over the parent and centred, the label needs no position of its own and follows the
  // size of its badge or versus box.
  rect->Stretch();
  auto* label = rect->GetGameObject()->AddComponent<platform::UILabel>();
  label->SetFont("heading");
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(platform::TextAnchor::MIDDLE_CENTER);
  label->SetColor(color);
  return label;
}

// Slot i of n spread evenly across the view, a gap in the middle when n is even.
float SpreadX(int i, int n) { return -SPREAD / 2 + (static_cast<float>(i) + 0.5f) * SPREAD / static_cast<float>(n); }

void Badge(QuickSim& view, GameObject* root, float x) {
  // The number is taken before the badge joins the list, so "Winner0" is winners[0].
  platform::UIImage* badge = Image(root, "Winner" + std::to_string(view.winners.size()), "ui/rounded/20", {x, BADGE_Y},
                                   {620, 170}, RingLook::QUICK_BADGE);
  Text(badge->GetGameObject(), "Label", "WINNER", 120, RingLook::QUICK_BADGE_TEXT);
  badge->GetGameObject()->SetActive(false);
  view.winners.emplace_back(badge);
}

void FigureSlots(QuickSim& view, GameObject* root, int n) {
  for (int i = 0; i < n; ++i)
    view.wrestlers.emplace_back(Image(root, "Slot" + std::to_string(i), "ui/spotlight", {SpreadX(i, n), FLOOR_Y},
                                      {SLOT_WIDTH, QuickSimTemplates::SLOT_HEIGHT}, RingLook::QUICK_SLOT));
}

// Two rows of headshots, each with its hidden winner mark as its first child.
void Headshots(QuickSim& view, GameObject* root, int n) {
  // Also the divisor below, so n must be at least 2. Twenty wrestlers give 10 columns, ten give 5.
  const int columns = n / 2;
  for (int i = 0; i < n; ++i) {
    const int row = (i / columns) % 2, column = i % columns;
    // Centres the row on 0: with 10 columns the first frame is at (0 - 4.5) × 340 = -1530 and the
    // last at 1530, and half a frame more still fits the canvas's half width of 1950.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * HEADSHOT_PITCH;
    platform::UIImage* frame = Image(root, "Slot" + std::to_string(i), "ui/rounded/20",
                                     {x, 820 - static_cast<float>(row) * (HEADSHOT_PITCH + 40)}, {HEADSHOT, HEADSHOT},
                                     platform::Color::White());
    platform::UIImage* mark = Image(frame->GetGameObject(), "Mark", "Streak/star", {HEADSHOT / 3, -HEADSHOT / 3},
                                    {HEADSHOT / 2, HEADSHOT / 2}, platform::Color::White());
    mark->GetGameObject()->SetActive(false);
    view.wrestlers.emplace_back(frame);
  }
  // The same sprite name the marks were made with. The royal's winners list stays empty, as its
  // marks hang under the frames instead.
  view.winner = "Streak/star";
}

void Backdrop(QuickSim& view, GameObject* root) {
  GameObject* object = platform::CreateObject("Background", root);
  auto* at = object->AddComponent<platform::Transform>();
  // The backdrop stands behind the view and covers the ring from edge to edge.
  at->SetLocalPosition({0, 600, 5});
  at->SetLocalScale({98, 38, 1});
  auto* renderer = object->AddComponent<platform::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::Load("Ring/curtain"));
  // One below VIEW_ORDER, so the curtain is drawn under the view's slots, and the figures (501)
  // and weapons (502) come above both.
  renderer->SetSortingOrder(QuickSimTemplates::BACKDROP_ORDER);
  renderer->SetColor(RingLook::QUICK_BACKDROP);
  view.background = renderer;
}

// The board the merch skit's wrestler's picture hangs on, above the figures' heads.
void MerchBoard(GameObject* root) {
  GameObject* object = platform::CreateObject("Merch", root);
  object->AddComponent<platform::Transform>()->SetLocalPosition({0, 640, 4});
  // No sprite yet: the board is blank until ShowMerch gives it a picture. It shares the curtain's
  // sorting order, and stands at z 4 against the curtain's 5.
  auto* renderer = object->AddComponent<platform::SpriteRenderer>();
  renderer->SetSortingOrder(QuickSimTemplates::BACKDROP_ORDER);
}

void Versus(GameObject* root) {
  RectTransform* rect = RectTransform::Create("versus", root);
  rect->Place({0.5f, 0.5f}, {0, 500}, {500, 300});
  Text(rect->GetGameObject(), "Label", "VS", 240, RingLook::QUICK_VERSUS);
}

// Makes one template: the canvas and QuickSim component first, then the children its kind needs.
// At WORLD_SCALE 0.1 the canvas of 3900 × 2200 covers 390 × 220 world units.
GameObject* Template(GameObject* holder, int index) {
  const Kind kind = QuickSimTemplates::KindOf(index);
  const int n = QuickSimTemplates::SlotsOf(index);
  RectTransform* rootRect = RectTransform::Create("Sim" + std::to_string(index), holder);
  rootRect->Place({0.5f, 0.5f}, {0, 0}, VIEW_SIZE);
  GameObject* root = rootRect->GetGameObject();
  auto* canvas = root->AddComponent<platform::Canvas>();
  canvas->SetWorldSpace(VIEW_SIZE, QuickSimTemplates::WORLD_SCALE);
  canvas->SetSortingOrder(QuickSimTemplates::VIEW_ORDER);
  auto* view = root->AddComponent<QuickSim>();
  view->segmentType = kind;
  switch (kind) {
    case Kind::BATTLE_ROYAL_10:
    case Kind::BATTLE_ROYAL_20: Headshots(*view, root, n); break;
    case Kind::MATCH3:
    case Kind::MATCH4:
      FigureSlots(*view, root, n);
      // One badge per figure, at the same x as its slot, since each wrestler is a side of their
      // own here.
      for (int i = 0; i < n; ++i) Badge(*view, root, SpreadX(i, n));
      break;
    case Kind::MIC_SPOT:
      Backdrop(*view, root);
      FigureSlots(*view, root, n);
      break;
    case Kind::SKIT:
      Backdrop(*view, root);
      // Must come straight after Backdrop: the curtain is child 0 and the board child 1, where
      // ShowMerch looks. In other skits child 1 is "versus", which has no sprite renderer.
      if (index == QuickSimTemplates::MERCH_TEMPLATE) MerchBoard(root);
      Versus(root);
      FigureSlots(*view, root, n);
      Badge(*view, root, -SPREAD / 4);
      Badge(*view, root, SPREAD / 4);
      break;
    default:
      FigureSlots(*view, root, n);
      // One badge per side at ±750. With two slots that is exactly over each figure; with four
      // (-1125, -375, 375, 1125) it is midway between partners; with six it is over the middle one
      // of three.
      Badge(*view, root, -SPREAD / 4);
      Badge(*view, root, SPREAD / 4);
      break;
  }
  // Switched off in its own right, not just through the holder, so leaving the holder would not
  // show it.
  root->SetActive(false);
  return root;
}

}  // namespace

Kind QuickSimTemplates::KindOf(int index) {
  switch (index) {
    case 0: return Kind::MATCH;
    case 1: return Kind::MATCH3;
    case 2: return Kind::MATCH4;
    case 3: return Kind::TAG_MATCH;
    case 4: return Kind::TAG3_MATCH;
    case 5: return Kind::BATTLE_ROYAL_10;
    case 6: return Kind::BATTLE_ROYAL_20;
    case 7: return Kind::TAG2_MATCH;
    // Mic spots are what is left: 8 to 16 and 26, and also an index outside the table.
    // MERCH_TEMPLATE (27) has to stay among the skits, or its board is not made.
    default: return (index >= 17 && index <= 25) || index == 27 || index == 28 ? Kind::SKIT : Kind::MIC_SPOT;
  }
}

int QuickSimTemplates::SlotsOf(int index) {
  switch (KindOf(index)) {
    case Kind::MATCH: return 2;
    case Kind::MATCH3: return 3;
    case Kind::MATCH4: return 4;
    case Kind::TAG_MATCH: return 4;
    case Kind::TAG3_MATCH: return 6;
    case Kind::BATTLE_ROYAL_10: return 10;
    case Kind::BATTLE_ROYAL_20: return 20;
    case Kind::TAG2_MATCH: return 3;
    case Kind::SKIT: return 4;
    // Mic spots have six slots, except template 8, which is a bare backdrop without figures.
    default: return index == 8 ? 0 : 6;
  }
}

// A null view, one with fewer than two children or one whose second child has no sprite renderer
// gives false and is left unchanged.
bool QuickSimTemplates::ShowMerch(GameObject* view, const std::string& picture) {
  GameObject* board = view && view->ChildCount() > 1 ? view->GetChild(1) : nullptr;
  auto* renderer = board ? board->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (!renderer) return false;
  renderer->SetSprite(platform::Sprite::Load(picture));
  const platform::Rect bounds = renderer->LocalBounds();
  // Worked out after the new sprite is set, so the bounds are that picture's. A picture 10 units
  // high gets scale 56; one without height keeps scale 1 rather than dividing by zero. Using the
  // scale for both axes keeps the proportions.
  const float scale = bounds.height > 0 ? MERCH_HEIGHT / bounds.height : 1;
  platform::Transform::Of(board)->SetLocalScale({scale, scale, 1});
  return true;
}

void QuickSimTemplates::Build(GameObject* world, ShowPlayer& player) {
  GameObject* holder = platform::CreateObject("QuickTemplates", world);
  holder->AddComponent<platform::Transform>();
  holder->SetActive(false);
  // Without this a second Build would append after the old entries, and the indexes would still
  // lead to the old templates.
  player.sims.clear();
  for (int i = 0; i < COUNT; ++i) {
    GameObject* view = Template(holder, i);
    player.sims.emplace_back(view);
  }
  // A sibling of the holder, not a child: a view made under the inactive holder would stay hidden.
  GameObject* container = platform::CreateObject("QuickViews", world);
  player.simContainer = container->AddComponent<platform::Transform>();
}

}  // namespace tuvex
