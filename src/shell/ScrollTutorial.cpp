#include "shell/ScrollTutorial.h"

#include "data/session/TutorialState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

platform::UIImage* ScrollTutorial::Image() const {
  if (platform::UIImage* image = sprite.Get()) return image;
  return GetComponent<platform::UIImage>();
}

bool ScrollTutorial::InItsMode() const { return isNonTutorial != TutorialState::IsRunning(); }

bool ScrollTutorial::HintShown() const {
  const platform::UIImage* image = Image();
  return image && image->IsEnabled();
}

void ScrollTutorial::Restart(double now) {
  delay = DELAY_STEP;
  if (platform::UIImage* image = Image()) image->SetEnabled(false);
  timer = now + delay;
}

void ScrollTutorial::OnEnable() { Restart(platform::RealtimeSinceStartup()); }

void ScrollTutorial::Tick(double now, bool tapped) {
  if (!InItsMode()) {
    GetGameObject()->SetActive(false);
    return;
  }
  platform::UIImage* image = Image();
  if (!image) return;
  if (tapped) {
    if (image->IsEnabled()) delay += DELAY_STEP;
    image->SetEnabled(false);
    timer = now + delay;
  }
  if (timer < now) image->SetEnabled(true);
}

void ScrollTutorial::Update() { Tick(platform::RealtimeSinceStartup(), platform::Input::PointerDown()); }

}  // namespace tuvex
