// The recent results' build: one scrolling column of date headers and panels, and the way back
// to the card view.
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "results/ResultPanelTemplates.h"
#include "results/UIResultSingle.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 BUTTON{480, 140};
constexpr float HEADER_HEIGHT = 80;

}  // namespace

// Creates the widgets and stores the references the screen works with. The anchor matters most:
// without it UpdateResultsOutput returns before it adds a row.
UIResultSingle* UIResultSingle::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::ShowResultsSingle)));
  platform::GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::ShowResultsSingle)));
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BUTTON, Look::STEEL_BLUE, 80);
  builder.BackKey(back);
  auto* screen = builder.Screen<UIResultSingle>(ScreenType::ShowResultsSingle);
  platform::Ref<UIResultSingle> self(screen);
  // The callback holds a Ref and looks the screen up at each press, so a press that finds no
  // screen does nothing.
  back->onClick.Add([self] {
    if (UIResultSingle* s = self.Get()) s->OpenCards();
  });
  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "Results", {1000, 1400});
  // The insets run side, bottom, side, top; the 260 at the bottom keeps the list clear of the 140
  // high back button.
  ShellWidgets::Inset(RectTransform::Of(scroll->GetGameObject()), 30, 260, 30, 190);
  scroll->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  screen->resultScroll = scroll;
  RectTransform* list = scroll->Content();
  ShellWidgets::Column(list, 10, 18);
  screen->resultAnchor = list->GetGameObject();
  // The templates hang under the root, outside the scrolling column, and the rows made from them
  // are copies, so wiping the rows leaves the templates in place.
  screen->resultsTypeDisplays = ResultPanelTemplates::Build(root);
  return screen;
}

platform::GameObject* UIResultSingle::AddHeader(const std::string& text) {
  platform::UILabel* label =
      platform::UIFactory::Label(resultAnchor.Get(), "Header", text, 48, "heading", Look::NOTICE_GOLD);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // The header takes no pointer hits, so a drag that starts on it can still scroll the list.
  label->SetRaycastTarget(false);
  label->GetGameObject()->AddComponent<platform::LayoutElement>()->SetPreferredHeight(HEADER_HEIGHT);
  return label->GetGameObject();
}

}  // namespace tuvex
