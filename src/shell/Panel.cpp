#include "shell/Panel.h"

#include "data/seams/SoundControllerSeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/UIController.h"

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

void Panel::DestroyCredit() {
  if (UIController* controller = UIController::Instance()) controller->Open(ScreenType::Main);
  SoundControllerSeam::PlaySound();
  platform::Destroy(GetGameObject());
}

bool Panel::OnBack() {
  platform::UIButton* button = backButton.Get();
  if (!button || !button->IsInteractable()) return false;
  button->Click();
  return true;
}

}  // namespace tuvex
