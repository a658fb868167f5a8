#include "shell/screens/UIGameCenter.h"

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIGameCenterSeam.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr platform::Vector2 RESTART_BUTTON{480, 140};

}  // namespace

UIGameCenter* UIGameCenter::Build(platform::GameObject* parent) {
  RectTransform* rect = RectTransform::Create("GameCenter", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "CONNECTION LOST");
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 180, 150, 40);

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 760, 60, 400);
  platform::UILabel* label = ShellWidgets::Body(box->GetGameObject(), "Reconnect", "", 48);
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 60, 360, 60, 60);
  label->SetAutoSize(true, 32, 48);
  platform::UILabel* hint = ShellWidgets::Body(box->GetGameObject(), "Hint", HINT, 40);
  ShellWidgets::BottomBand(RectTransform::Of(hint->GetGameObject()), 220, 120, 60);
  hint->SetColor(ShellWidgets::DimText());

  platform::UIButton* restart =
      ShellWidgets::Button(box->GetGameObject(), "Restart", "RESTART", RESTART_BUTTON, Color::FromHex(0x4682B4));
  RectTransform::Of(restart->GetGameObject())->Place({0.5f, 0}, {0, 50}, RESTART_BUTTON);
  restart->onClick.Add([] {
    platform::Log("the player restarts the game after losing the account");
    StartupSteps::Reconnect();
  });

  auto* screen = root->AddComponent<UIGameCenter>();
  screen->screenType = ScreenType::GameCenter;
  screen->canvas = group;
  screen->reconnectLabel = label;
  screen->restartButton = restart;
  // The answer outlives a scene that is loaded again: it writes to the label of the screen that
  // registered last, and only while that screen is there.
  UIGameCenterSeam::reconnectLabel.Register([target = platform::Ref<platform::UILabel>(label)](std::string_view text) {
    platform::UILabel* shown = target.Get();
    if (!shown) {
      platform::LogWarning("The lost-connection screen is gone: its text is not shown");
      return;
    }
    shown->SetText(std::string(text));
  });
  root->SetActive(false);
  return screen;
}

}  // namespace tuvex
