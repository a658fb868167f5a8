#include "shell/screens/UIPlaceholderPanel.h"

#include "data/seams/SoundControllerSeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIImage.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

UIPlaceholderPanel::Mode UIPlaceholderPanel::ModeOf(ScreenType type) {
  switch (type) {
    case ScreenType::Credits: return Mode::CREDITS;
    case ScreenType::NowYouKnow: return Mode::TIPS;
    case ScreenType::StatSingle: return Mode::OVERLAY;
    case ScreenType::AddP4V: return Mode::PAY_PER_VIEW;
    default: return Mode::SCREEN;
  }
}

void UIPlaceholderPanel::OnEnable() {
  // The accents follow the player's colour scheme as it is when the screen shows.
  const Look* controller = Look::Instance();
  // Without a Look the rule and the button keep the colours they were built with.
  if (!controller) return;
  const platform::Color accent = controller->CurrentScheme(0);
  // The lookup goes by the name the build gives the strip, so both places must change together.
  if (platform::GameObject* rule = GetGameObject()->FindChild("Rule"))
    if (auto* image = rule->GetComponent<platform::UIImage>()) image->SetColor(accent);
  if (platform::UIButton* back = backButton.Get())
    if (auto* image = back->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(accent);
}

void UIPlaceholderPanel::DestroyCredit() {
  if (UIController* controller = UIController::Instance()) controller->Open(ScreenType::Main);
  SoundControllerSeam::playSound.Call();
  platform::Destroy(GetGameObject());
}

void UIPlaceholderPanel::GoBack() {
  UIController* controller = UIController::Instance();
  switch (mode) {
    case Mode::SCREEN:
      if (controller) controller->OpenParent();
      return;
    case Mode::CREDITS: return DestroyCredit();
    case Mode::TIPS:
      // With no current screen there is nothing to restore, and the tips just go away. Otherwise
      // the canvas is scaled back to 1, or the panel's own object when it has no canvas.
      if (Panel* under = controller ? controller->Current() : nullptr) {
        platform::GameObject* group = under->canvas ? under->canvas->GetGameObject() : under->GetGameObject();
        if (auto* transform = platform::Transform::Of(group)) transform->SetLocalScale({1, 1, 1});
        controller->CheckHUD(under->screenType);
      }
      platform::Destroy(GetGameObject());
      return;
    case Mode::OVERLAY: platform::Destroy(GetGameObject()); return;
    case Mode::PAY_PER_VIEW:
      if (controller) controller->OpenPrevious();
      platform::Destroy(GetGameObject());
      return;
  }
}

}  // namespace tuvex
