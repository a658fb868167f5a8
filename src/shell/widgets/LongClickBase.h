#pragma once
// What the three hold buttons share: a press and a release on their object, the hold timer that
// runs each frame while the press lasts, the handlers of a completed hold, and nothing at all
// while the tutorial runs.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventHandlers.h"

namespace platform {
class UISelectable;
}

namespace tuvex {

class LongClickBase : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
 public:
  LongClickBase() = default;
  LongClickBase(const LongClickBase&) = default;

  bool pointerDown = false;
  float pointerDownTimer = 0;
  float requiredHoldTime = 1;
  platform::Event<> onLongClick;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;

 protected:
  void Update() override;
  // The button on the object, or null.
  platform::UISelectable* Button() const;
  bool ButtonInteractable() const;

  virtual void Press() = 0;
  virtual void Release() = 0;
  // A frame of the hold, after the timer has moved on.
  virtual void Held() = 0;
  // Whether this frame of the hold is skipped (the timer stands still too).
  virtual bool SkipFrame() const { return false; }
};

}  // namespace tuvex
