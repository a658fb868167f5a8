// The roster screen's build: the twelve table buttons in three rows, then the thirty loan slots
// in three columns (a pick button, the wrestler's headshot with his count-down, a Return button),
// all in one scrolled list; the card picker the pick buttons open; BACK.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UIRoster.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// All sizes and pitches here are in the scrolled content's own units. The content is 1000 wide,
// which holds four table buttons or three loan slots side by side.
constexpr float WIDTH = 1000;
constexpr Vector2 TABLE{230, 150};
constexpr float TABLE_PITCH = 170;
constexpr Vector2 SLOT{320, 300};
constexpr float SLOT_PITCH = 320;
// The slots start below the last table row: with three rows this is 3 * 170 + 30 = 540. A change
// to the row count or pitch moves the whole slot grid with it.
constexpr float GRID_TOP = UIRoster::TABLE_ROWS * TABLE_PITCH + 30;

// Anchors the object to the middle of its parent's top edge. The distance from the top is given as
// a positive number and negated here, since y grows upwards.
RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

// Rows count from 1 and columns from 0, as the loops run. The row goes to SetSegmentKey as it is
// and the column to TryToBuySegment plus one, while the bonus array takes both from zero.
void BuildTables(GameObject* content, UIRoster* screen) {
  platform::Ref<UIRoster> self(screen);
  for (int32_t k = 1; k <= UIRoster::TABLE_ROWS; ++k)
    for (int32_t j = 0; j < UIRoster::TABLES; ++j) {
      platform::UIButton* button = ShellWidgets::Button(content, "Table" + std::to_string(k) + std::to_string(j), "", TABLE,
                                                        Look::STEEL_BLUE);
      // Subtracting 1.5 centres four columns: with a step of 230 + 14 = 244 they stand at -366,
      // -122, 122 and 366. Rows start at 10, 180 and 350 from the top.
      AtTop(button->GetGameObject(), (static_cast<float>(j) - 1.5f) * (TABLE.x + 14), 10 + (k - 1) * TABLE_PITCH, TABLE);
      if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
        label->SetRichText(true);
        label->SetAutoSize(true, 32, 36);
      }
      // The row is handed over first because TryToBuySegment is told only the column. The click
      // holds a Ref and checks it, so it does nothing once the screen is gone.
      button->onClick.Add([self, k, j] {
        if (UIRoster* s = self.Get()) s->SetSegmentKey(k), s->TryToBuySegment(j + 1);
      });
      screen->bonus[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)] = button;
    }
}

// Slots fill row by row. Slot 7 is column 7 % 3 = 1, the middle one, and row 7 / 3 = 2, so its top
// is at 540 + 2 * 320 = 1180.
void BuildSlot(GameObject* content, UIRoster* screen, int32_t s) {
  const auto i = static_cast<std::size_t>(s);
  RectTransform* slot = platform::UIFactory::Rect("Slot" + std::to_string(s), content, SLOT);
  AtTop(slot->GetGameObject(), (static_cast<float>(s % 3) - 1) * (SLOT.x + 14), GRID_TOP + (s / 3) * SLOT_PITCH, SLOT);
  platform::UIImage* box = ShellWidgets::Box(slot->GetGameObject(), "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 0, 0, 0, 0);
  platform::Ref<UIRoster> self(screen);
  platform::UIButton* pick = ShellWidgets::Button(box->GetGameObject(), "Pick", "+ SEND", {260, 140}, Look::GO_GREEN);
  RectTransform::Of(pick->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {260, 140});
  pick->onClick.Add([self, s] {
    if (UIRoster* r = self.Get()) r->Pick(s);
  });
  screen->optionButtons[i] = pick;
  platform::UIImage* head = platform::UIFactory::Panel(box->GetGameObject(), "Headshot", platform::Color::White(), {120, 120}, 12);
  AtTop(head->GetGameObject(), 0, 12, {120, 120});
  // The headshot, and the count below it, are added after the Pick button and share its box. They
  // take no raycasts, so a tap on them can still reach the button.
  head->SetRaycastTarget(false);
  platform::UILabel* label = ShellWidgets::Body(box->GetGameObject(), "Count", "", 32);
  AtTop(label->GetGameObject(), 0, 136, {300, 150});
  label->SetRichText(true);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  screen->logos[i] = {head, label};
  platform::UIButton* back = ShellWidgets::Button(box->GetGameObject(), "Return", "RETURN", {260, 120}, Look::NOTICE_GOLD);
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {0, 10}, {260, 120});
  back->onClick.Add([self, s] {
    if (UIRoster* r = self.Get()) r->ReturnRoster(s);
  });
  // A slot is built in its empty state, with the Pick button on view and Return switched off.
  back->GetGameObject()->SetActive(false);
  screen->returnButtons[i] = back;
}

}  // namespace

UIRoster* UIRoster::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Roster)));
  GameObject* root = builder.Root();
  builder.Title("ZEV TRAINING", 150, 110);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  // The screen component has to exist before the tables and slots are built, because their buttons
  // are stored in its arrays and their clicks hold a Ref to it.
  auto* screen = builder.Screen<UIRoster>(ScreenType::Roster);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Grid", {WIDTH, 1300});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 300, 40, 260);
  view->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* content = view->Content();
  // The height covers the tables and the slot rows: 540 + 10 * 320 = 3740 for thirty slots. The
  // division drops a remainder, so the slot count must stay a multiple of three for the last row
  // to be scrolled to.
  content->Place({0.5f, 1}, {0, 0}, {WIDTH, GRID_TOP + (SLOTS / 3) * SLOT_PITCH});
  BuildTables(content->GetGameObject(), screen);
  for (int32_t s = 0; s < SLOTS; ++s) BuildSlot(content->GetGameObject(), screen, s);
  auto* picker = root->AddComponent<UISelector>();
  picker->type = CardType::WRESTLER;
  picker->selectorType = SelectorType::None;
  screen->selector = picker;
  return screen;
}

}  // namespace tuvex
