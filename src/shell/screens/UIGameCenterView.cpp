// The lost-connection screen's build.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIGameCenter.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 RESTART_BUTTON{480, 140};

}  // namespace

UIGameCenter* UIGameCenter::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "GameCenter");
  platform::GameObject* root = builder.Root();
  builder.Title("CONNECTION LOST");

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 760, 60, 400);
  platform::UILabel* label = ShellWidgets::Body(box->GetGameObject(), "Reconnect", "", 48);
  // Leaves 360 at the bottom: the hint runs from 220 to 220 + 120 = 340 and the button from 50 to
  // 50 + 140 = 190, so the three do not overlap.
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 60, 360, 60, 60);
  // The text is set from outside and its length is not known here, so it may shrink from 48 to 32.
  label->SetAutoSize(true, 32, 48);
  platform::UILabel* hint = ShellWidgets::Body(box->GetGameObject(), "Hint", HINT, 40);
  ShellWidgets::BottomBand(RectTransform::Of(hint->GetGameObject()), 220, 120, 60);
  hint->SetColor(ShellWidgets::DimText());

  platform::UIButton* restart =
      builder.BottomButton(box->GetGameObject(), "Restart", "RESTART", RESTART_BUTTON, Look::STEEL_BLUE, 50);
  auto* screen = builder.Screen<UIGameCenter>(ScreenType::GameCenter);
  platform::Ref<UIGameCenter> self(screen);
  restart->onClick.Add([self] {
    if (UIGameCenter* s = self.Get()) s->Restart();
  });
  screen->reconnectLabel = label;
  screen->restartButton = restart;
  // Must follow the line that sets reconnectLabel: the registered handler keeps a copy of that
  // reference as it is now, so registering earlier would keep an empty one and the text would not
  // be shown.
  screen->AnswerReconnectLabel();
  return screen;
}

}  // namespace tuvex
