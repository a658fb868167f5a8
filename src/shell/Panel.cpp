/*
 * Shows and hides a screen by switching its object together with its fade group, if one is set,
 * and turns the back key into a click.
 */
#include "shell/Panel.h"

#include "platform/engine/GameObject.h"

namespace tuvex {

void Panel::Open() {
  GetGameObject()->SetActive(true);
  if (platform::CanvasGroup* group = canvas.Get()) {
    group->SetInteractable(true);
    group->SetAlpha(1);
  }
}

void Panel::Close() {
  if (platform::CanvasGroup* group = canvas.Get()) {
    group->SetInteractable(false);
    group->SetAlpha(0);
  }
  Deactivate();
}

void Panel::Deactivate() { GetGameObject()->SetActive(false); }

bool Panel::OnBack() {
  platform::UIButton* button = backButton.Get();
  // A button that is set but not interactable counts as no button.
  if (!button || !button->IsInteractable()) return false;
  button->Click();
  return true;
}

}  // namespace tuvex
