/*
 * Passes a tap on to the controller under the tapped object's own name. Awake looks up the
 * controller's object, and OnClick uses that reference at each tap, painting green first, so the
 * colour changes even when no controller answers.
 */
#include "shell/widgets/CategoryButton.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "shell/widgets/BottonController.h"

namespace tuvex {

void CategoryButton::Awake() {
  ButtonController = platform::FindActive("ButtonController");
  panel_object = GetGameObject();
}

void CategoryButton::OnClick() {
  if (auto* picture = GetGameObject()->GetComponent<platform::Graphic>()) picture->SetColor(platform::Color::Green());
  pushButtonName = GetGameObject()->Name();
  platform::GameObject* controllerObject = ButtonController.Get();
  auto* controller = controllerObject ? controllerObject->GetComponent<BottonController>() : nullptr;
  if (!controller) {
    platform::LogWarning("CategoryButton {}: no ButtonController to ask", pushButtonName);
    return;
  }
  controller->Run(pushButtonName);
}

}  // namespace tuvex
