/*
 * Shows a hint picture after a stretch of real time without a tap. OnEnable restarts the wait and
 * sets the transform sweeping in an endless tween; Update then passes the clock and the pointer to
 * Tick, which switches only the image on or off. The object stays active while it waits, so it
 * keeps getting its updates, and it is switched off as a whole only in the wrong mode.
 */
#include "shell/ScrollTutorial.h"

#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

platform::UIImage* ScrollTutorial::Image() const {
  if (platform::UIImage* image = sprite.Get()) return image;
  return GetComponent<platform::UIImage>();
}

// Unequal flags are a match: isNonTutorial set with no tutorial running, or clear while one runs.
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

void ScrollTutorial::OnEnable() {
  Restart(platform::RealtimeSinceStartup());
  platform::Transform* transform = platform::Transform::Of(GetGameObject());
  if (!transform) return;
  // A sweep left from an earlier enabling would pull at the same x, so it ends before the new one
  // starts.
  platform::Tweens::KillByTarget(transform);
  if (!InItsMode()) return;
  // From one side to the other and back, in front of the list it points at.
  const platform::Vector3 at = transform->Position();
  transform->SetPosition({SWEEP_X, at.y, FRONT_Z});
  platform::Tweens::MoveX(transform, -SWEEP_X, SWEEP_SECONDS)
      .SetEase(platform::Ease::IN_OUT_SINE)
      .SetLoops(-1, platform::LoopType::YOYO)
      .SetTarget(transform);
}

void ScrollTutorial::Tick(double now, bool tapped) {
  if (!InItsMode()) {
    GetGameObject()->SetActive(false);
    return;
  }
  platform::UIImage* image = Image();
  if (!image) return;
  if (tapped) {
    // Only a tap on a visible hint lengthens the wait: with delay at 7 it becomes 14. A tap while
    // the hint is hidden just starts the present wait over.
    if (image->IsEnabled()) delay += DELAY_STEP;
    image->SetEnabled(false);
    timer = now + delay;
  }
  if (timer < now) image->SetEnabled(true);
}

void ScrollTutorial::Update() { Tick(platform::RealtimeSinceStartup(), platform::Input::PointerDown()); }

}  // namespace tuvex
