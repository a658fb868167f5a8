/*
 * Starts one endless grow-and-fade pair per child from a routine and keeps the tween handles so a
 * later showing can tell whether they still run. Start and OnEnable both lead to Begin, which
 * clears the old handles before Pulse collects new ones.
 */
#include "shell/widgets/Ripple.h"

#include <algorithm>

#include "platform/anim/Tweens.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"

namespace tuvex {

void Ripple::Start() {
  started_ = true;
  Begin();
}

void Ripple::OnEnable() {
  // Hidden objects' routines stop, and a show's end kills the tweens: shown again, pulse anew.
  if (!started_) return;
  // One live tween is enough to leave the set alone; an empty list counts as not running.
  const bool running =
      std::any_of(tweens_.begin(), tweens_.end(), [](const platform::Tween& t) { return t.IsActive(); });
  if (!running) Begin();
}

void Ripple::Begin() {
  for (auto& t : tweens_) t.Kill();
  tweens_.clear();
  StartRoutine("Ripple", Pulse(this));
}

platform::Routine Ripple::Pulse(Ripple* self) {
  platform::GameObject* object = self->GetGameObject();
  for (int i = 0; i < object->ChildCount(); ++i) {
    platform::GameObject* child = object->GetChild(i);
    if (platform::Transform* t = platform::Transform::Of(child)) {
      self->tweens_.push_back(platform::Tweens::Scale(t, SCALE, PULSE)
                                  .SetEase(platform::Ease::LINEAR)
                                  .SetLoops(-1, platform::LoopType::RESTART)
                                  .SetUnscaled());
    }
    if (auto* picture = child->GetComponent<platform::Graphic>()) {
      self->tweens_.push_back(platform::Tweens::Fade(picture, 0, PULSE)
                                  .SetEase(platform::Ease::LINEAR)
                                  .SetLoops(-1, platform::LoopType::RESTART)
                                  .SetUnscaled());
    }
    // With three children the pulses begin at 0, 0.5 and 1 second; the wait ignores time scale, as
    // the tweens do.
    co_await platform::WaitForSecondsRealtime(STAGGER);
  }
}

}  // namespace tuvex
