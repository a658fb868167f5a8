// The rival results' build: the federation's logo and week title, the Power bar, the scrolling
// column of result panels, the Power pip that flies as the monthly Power is paid, and BACK.
#include "federations/UIFedResult.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "results/ResultPanelTemplates.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 LOGO{180, 180};
constexpr float BAR_WIDTH = 700;

// The reference point is the parent's top centre. fromTop is a positive distance down, negated
// here because y grows upwards, so 150 becomes -150; a negative across goes left.
RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

// Track and bar share one place and size, so the gold fill runs exactly over the track. The bar
// spans 60 - 350 = -290 to 410 across, and the caption, centred on -440 and 160 wide, ends at
// -360, which leaves 70 between them.
platform::UIImage* PowerBar(GameObject* root) {
  platform::UILabel* caption = ShellWidgets::Body(root, "PowerCaption", "POWER", 40);
  AtTop(caption->GetGameObject(), -440, 330, {160, 60});
  platform::UIImage* track = platform::UIFactory::Panel(root, "InfluenceTrack", Look::BAR_TRACK, {BAR_WIDTH, 32}, 16);
  AtTop(track->GetGameObject(), 60, 344, {BAR_WIDTH, 32});
  platform::UIImage* bar = platform::UIFactory::Panel(root, "Influence", Look::NOTICE_GOLD, {BAR_WIDTH, 32}, 16);
  AtTop(bar->GetGameObject(), 60, 344, {BAR_WIDTH, 32});
  // The fill amount acts on an image of the filled type; zero keeps the bar empty until the amount
  // is raised through influence.
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0);
  return bar;
}

platform::UIScrollView* ResultList(GameObject* root, UIFedResult* screen) {
  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "Results", {1000, 1300});
  ShellWidgets::Inset(RectTransform::Of(scroll->GetGameObject()), 30, 260, 30, 410);
  scroll->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* list = scroll->Content();
  ShellWidgets::Column(list, 10, 18);
  // The anchor is the scroll's content, which carries the column layout, so a panel must be
  // parented here to be stacked and scrolled.
  screen->resultAnchor = list->GetGameObject();
  return scroll;
}

}  // namespace

UIFedResult* UIFedResult::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::FedResults)));
  GameObject* root = builder.Root();
  platform::UILabel* title = builder.Title("WEEK 1 RESULTS", 170, 110);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    // The controller is looked up at each press, and without one the press does nothing.
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIFedResult>(ScreenType::FedResults);
  // The title's text is only a start value; the label is kept so that it can be rewritten.
  screen->weekLabel = title;
  UIFedImage* logo = UIFedImage::Create(root, "Logo", LOGO);
  AtTop(logo->GetGameObject(), -400, 150, LOGO);
  screen->fedImage = logo;
  screen->influence = PowerBar(root);
  screen->resultScroll = ResultList(root, screen);
  screen->resultsTypeDisplays = ResultPanelTemplates::Build(root);
  platform::UIImage* pip = platform::UIFactory::Panel(root, "Pip", Look::NOTICE_GOLD, {48, 48}, 24);
  // The pip flies over the screen, so it must not catch touches meant for what lies under it.
  pip->SetRaycastTarget(false);
  pip->GetGameObject()->SetActive(false);
  // This field holds the flying pip; the Power bar itself is in influence.
  screen->bar = pip;
  return screen;
}

}  // namespace tuvex
