#include "shell/screens/UIMails.h"

#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/GameEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/HUDController.h"
#include "shell/ListRows.h"
#include "shell/UIController.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIReward.h"

namespace tuvex {

using platform::GameObject;
using platform::RectTransform;

UIMails* UIMails::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("Inbox", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "INBOX", 110);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 190, 130, 40);

  // The daily streak's rewards.
  RectTransform* rewards = RectTransform::Create("Rewards", root);
  ShellWidgets::TopBand(rewards, 320, 380, 40);
  const float width = 320;
  for (int i = 0; i < 3; ++i) {
    const int days = UIReward::DAYS[static_cast<std::size_t>(i)];
    UIReward* reward = UIReward::Build(rewards->GetGameObject(), days);
    RectTransform::Of(reward->GetGameObject())->Place({0.5f, 0.5f}, {(i - 1) * (width + 20), 0}, {width, 370});
  }

  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  RectTransform* scrollRect = RectTransform::Of(scroll->GetGameObject());
  scrollRect->SetAnchors({0, 0}, {1, 1});
  scrollRect->SetOffsetMin({40, 260});
  scrollRect->SetOffsetMax({-40, -730});
  scroll->GetGameObject()->GetComponent<platform::UIImage>()->SetColor(ShellWidgets::PanelColor().WithAlpha(0.85f));
  RectTransform* list = scroll->Content();
  auto* column = list->GetGameObject()->AddComponent<platform::VerticalLayoutGroup>();
  column->SetPadding({20, 20, 20, 20});
  column->SetSpacing(18);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  list->GetGameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PREFERRED_SIZE);

  auto* screen = root->AddComponent<UIMails>();
  screen->screenType = ScreenType::Inbox;
  screen->canvas = group;
  screen->content = list;
  screen->mail = UIMail::Build(root);

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", {420, 140}, platform::Color::FromHex(0x4682B4));
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {0, 70}, {420, 140});
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  screen->backButton = back;

  screen->inboxChanged_ = GameEvents::Instance().inboxChanged.Add([](int count) {
    if (HUDController* hud = HUDController::Instance()) hud->unreadCount = count;
  });
  root->SetActive(false);
  return screen;
}

void UIMails::OnEnable() {
  RectTransform* list = content.Get();
  const UIMail* row = mail.Get();
  if (!list || !row) return;
  const auto& inbox = DataLoader::Instance().inbox;
  // Rows are named by their place from the top ("Mail0" is the newest message).
  int place = 0;
  for (auto it = inbox.rbegin(); it != inbox.rend(); ++it) {
    if (UIMail* mailRow = ListRows::Copy(*row, list->GetGameObject(), "Mail" + std::to_string(place++)))
      mailRow->Init(*it);
  }
}

void UIMails::OnDisable() {
  RectTransform* list = content.Get();
  if (!list) return;
  GameObject* holder = list->GetGameObject();
  std::vector<GameObject*> rows;
  for (int i = 0; i < holder->ChildCount(); ++i) rows.push_back(holder->GetChild(i));
  for (GameObject* row : rows) platform::DestroyImmediate(row);
}

void UIMails::OnDestroy() { GameEvents::Instance().inboxChanged.Remove(inboxChanged_); }

}  // namespace tuvex
