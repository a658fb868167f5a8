// The inbox screen's build.
#include "data/session/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/HUDController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIMails.h"
#include "shell/screens/UIReward.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 BACK_BUTTON{420, 140};

// The daily streak's rewards, side by side above the list.
void BuildRewards(GameObject* root) {
  RectTransform* rewards = RectTransform::Create("Rewards", root);
  ShellWidgets::TopBand(rewards, 320, 380, 40);
  const float width = 320;
  for (int i = 0; i < 3; ++i) {
    // DAYS must hold at least three entries, one for each place in the row.
    const int days = UIReward::DAYS[static_cast<std::size_t>(i)];
    UIReward* reward = UIReward::Build(rewards->GetGameObject(), days);
    // The offsets from the middle are -340, 0 and 340. With a width of 320 that leaves 20 between
    // neighbours, and the three together span 1000.
    RectTransform::Of(reward->GetGameObject())->Place({0.5f, 0.5f}, {(i - 1) * (width + 20), 0}, {width, 370});
  }
}

// The scrolling list the rows are copied into; returns the rows' container.
RectTransform* BuildList(GameObject* root) {
  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  RectTransform* scrollRect = RectTransform::Of(scroll->GetGameObject());
  // Stretched anchors make the list follow the screen's size; the two offsets below then set its
  // margins in place of the 1000 by 1000 it was created with.
  scrollRect->SetAnchors({0, 0}, {1, 1});
  // The 260 at the bottom keeps the list clear of the back button, and the 730 at the top leaves
  // room for the title and the rewards.
  scrollRect->SetOffsetMin({40, 260});
  scrollRect->SetOffsetMax({-40, -730});
  scroll->GetGameObject()->GetComponent<platform::UIImage>()->SetColor(ShellWidgets::PanelColor().WithAlpha(0.85f));
  RectTransform* list = scroll->Content();
  ShellWidgets::Column(list, 20, 18);
  return list;
}

}  // namespace

// Rewards and list are built before the component, which then receives the list as content and a
// hidden row as mail. OnEnable does nothing unless both are set.
UIMails* UIMails::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "Inbox");
  GameObject* root = builder.Root();
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "INBOX", 110);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 190, 130, 40);
  BuildRewards(root);
  RectTransform* list = BuildList(root);

  auto* screen = builder.Screen<UIMails>(ScreenType::Inbox);
  screen->content = list;
  // The template hangs under root and not under the list, because OnDisable destroys every child
  // of the list and would take the template with it.
  screen->mail = UIMail::Build(root);

  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK_BUTTON, Look::STEEL_BLUE, 70);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  screen->backButton = back;

  // The handler captures nothing and looks up the currency bar at each call, so it works whether
  // or not the bar exists yet. The token is kept for OnDestroy to remove it.
  screen->inboxChanged_ = GameEvents::Instance().inboxChanged.Add([](int count) {
    if (HUDController* hud = HUDController::Instance()) hud->unreadCount = count;
  });
  return screen;
}

}  // namespace tuvex
