// The achievements list's build: the title, the list with its row template (the whole text in
// one label, the claim button under it), the label that measures rows, and the bottom row.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UIAchievements.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr float ROW_WIDTH = 980;
constexpr float TEXT = 40;
// The text keeps to the left of the claim button, which stands at the row's lower right; the
// measuring label is as wide as the row's text.
constexpr float TEXT_LEFT = 30;
constexpr float TEXT_RIGHT = 330;
constexpr platform::Vector2 CLAIM{280, 120};

platform::UILabel* RowLabel(GameObject* parent, const std::string& name) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", TEXT);
  label->SetWrap(true);
  label->SetRichText(true);
  label->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
  label->SetRaycastTarget(false);
  return label;
}

UIAchievement* BuildRow(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("Achievement", parent, {ROW_WIDTH, 200});
  auto* row = rect->GetGameObject()->AddComponent<UIAchievement>();
  row->identifier = "achievement";
  platform::UILabel* label = RowLabel(rect->GetGameObject(), "Text");
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), TEXT_LEFT, 0, TEXT_RIGHT, 0);
  platform::UIButton* claim = ShellWidgets::Button(rect->GetGameObject(), "Claim", "CLAIM", CLAIM, Look::GO_GREEN);
  RectTransform::Of(claim->GetGameObject())->Place({1, 0}, {-20, 10}, CLAIM);
  row->label = label;
  row->claim = claim->GetGameObject();
  rect->GetGameObject()->SetActive(false);
  return row;
}

}  // namespace

UIAchievements* UIAchievements::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Achievements)));
  GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::Achievements)));
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::STEEL_BLUE, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIAchievements>(ScreenType::Achievements);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {ROW_WIDTH + 40, 1300});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 30, 260, 30, 340);
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetSpacing(16);
  screen->scroller = list;
  screen->row = BuildRow(view->GetGameObject());
  platform::UILabel* measure = RowLabel(root, "Measure");
  RectTransform::Of(measure->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {ROW_WIDTH - TEXT_LEFT - TEXT_RIGHT, 100});
  measure->GetGameObject()->SetActive(false);
  screen->measure = measure;
  return screen;
}

}  // namespace tuvex
