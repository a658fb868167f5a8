// The awards screen: the federation's logo on top, then one row per award and per bonus in a
// scrolling column (the award's title, and under it the chosen wrestler on a button that opens
// the card picker), with BACK and CONFIRM along the bottom.
#include <string>

#include "calendar/UIAwards.h"
#include "data/seams/UICardsSeam.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/ScreenType.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/kit/UISelector.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 BUTTON{320, 140};
constexpr float ROW_HEIGHT = 300;
constexpr float PICK_WIDTH = 760;
constexpr float PICK_HEIGHT = 130;

// The label starts empty and gets its text from the caller or later. Wrapping and the 32 to 40
// auto-size range let a long title shrink before it runs out of its band.
platform::UILabel* Caption(GameObject* row, const std::string& name, float fromTop, float height) {
  platform::UILabel* label = ShellWidgets::Body(row, name, "", 40);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetAutoSize(true, 32, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 30);
  return label;
}

// One award's row: its title and the picker button that shows the chosen wrestler.
void Row(UIAwards* screen, GameObject* list, int k) {
  platform::UIImage* box = ShellWidgets::Box(list, "Award" + std::to_string(k), ShellWidgets::PanelColor());
  GameObject* row = box->GetGameObject();
  // Gives the scrolling column a fixed height to stack this row by.
  row->AddComponent<platform::LayoutElement>()->SetPreferredHeight(ROW_HEIGHT);
  // One index covers both kinds: k below AWARDS is an award, and from AWARDS on it is a bonus, so
  // k == AWARDS fills statsTexts[0].
  const bool bonus = k >= UIAwards::AWARDS;
  platform::UILabel* title = Caption(row, "Title", 14, bonus ? 150 : 70);
  // A bonus title stays empty here and is handed to the screen to fill, while an award's fixed
  // title is set at once.
  if (bonus) screen->statsTexts[static_cast<std::size_t>(k - UIAwards::AWARDS)] = title;
  else title->SetText(UIAwards::AWARD_TITLES[static_cast<std::size_t>(k)]);
  title->SetColor(Look::NOTICE_GOLD);
  platform::UIButton* pick = ShellWidgets::Button(row, "Pick", UIAwards::SELECT, {PICK_WIDTH, PICK_HEIGHT}, Look::STEEL_BLUE);
  // 20 + 130 / 2 = 85 puts the button's centre 85 above the row's bottom edge, which leaves a
  // margin of 20 under it.
  RectTransform::Of(pick->GetGameObject())->Place({0.5f, 0}, {0, 20 + PICK_HEIGHT / 2}, {PICK_WIDTH, PICK_HEIGHT});
  auto* picker = pick->GetGameObject()->AddComponent<UISelector>();
  picker->selectorType = SelectorType::Award;
  picker->type = CardType::WRESTLER;
  // The same k numbers the option, the selector and the text label, so the three must stay in
  // step.
  picker->OptionIndex(k);
  screen->selectors[static_cast<std::size_t>(k)] = picker;
  screen->textLabels[static_cast<std::size_t>(k)] = pick->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // The click handler holds a Ref and tests it, so a tap after the selector is gone does nothing
  // instead of using a dead pointer.
  platform::Ref<UISelector> ref(picker);
  pick->onClick.Add([ref] {
    UISelector* p = ref.Get();
    if (!p) return;
    // Fill has to come before the seam call, so that the picker opens on a selector that is
    // already filled.
    p->Fill();
    UICardsSeam::openPickerSelect.Call(*p);
  });
}

// Keeps the scroll view on the screen and returns its content column, which is the parent the rows
// must be added to.
GameObject* Column(UIAwards* screen, GameObject* root) {
  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "Awards", {1000, 1300});
  ShellWidgets::Inset(RectTransform::Of(scroll->GetGameObject()), 30, 260, 30, 470);
  scroll->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  screen->scroll = scroll;
  return ShellWidgets::Column(scroll->Content(), 10, 18);
}

}  // namespace

UIAwards* UIAwards::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Awards)));
  GameObject* root = builder.Root();
  builder.Title("Year End Awards");
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BUTTON, Look::STEEL_BLUE, 80, -200);
  platform::UIButton* give = builder.BottomButton(root, "Confirm", "CONFIRM", BUTTON, Look::GO_GREEN, 80, 200);
  builder.BackKey(back);
  // The screen component must exist before Column and Row run, because both write into its fields.
  auto* screen = builder.Screen<UIAwards>(ScreenType::Awards);
  screen->giveAwardsButton = give;
  UIFedImage* logo = UIFedImage::Create(root, "Header", {220, 120});
  RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {0, -385}, {220, 120});
  // Shown once SetAwards knows the federation.
  logo->GetGameObject()->SetActive(false);
  screen->header = logo;
  // Row stores its picker by index, so the list gets its full size first; otherwise those writes
  // would land outside an empty vector.
  screen->selectors.assign(AWARDS + BONUSES, nullptr);
  GameObject* list = Column(screen, root);
  for (int k = 0; k < AWARDS + BONUSES; ++k) Row(screen, list, k);
  platform::Ref<UIAwards> self(screen);
  // Leaves without calling ConfirmAwards, unlike the confirm button below.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  give->onClick.Add([self] {
    UIAwards* s = self.Get();
    if (!s) return;
    // The awards are confirmed before the parent screen opens, so that screen comes up after the
    // change.
    s->ConfirmAwards();
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  // Runs last, when the selectors, title labels and button it may need are in place.
  screen->AwardsChanged();
  return screen;
}

}  // namespace tuvex
