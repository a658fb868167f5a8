#pragma once
// A flickering light: every 4 to 9 seconds its sprite flickers in one of four patterns (on, off,
// on, off), ending dark until the next burst.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace tuvex {

class LightFlickerController : public platform::Component {
 public:
  enum class Pattern { CONSTANT, INTENSE, DIM, REGULAR };
  static constexpr int MIN_WAIT = 4;
  static constexpr int MAX_WAIT = 9;

  LightFlickerController() = default;
  LightFlickerController(const LightFlickerController&) = default;

  float flickerDelay = 0.1f;

  struct Timing {
    double on;
    double off;
  };
  Timing TimingOf(Pattern pattern) const;

  std::string TypeName() const override { return "LightFlickerController"; }

 protected:
  void Start() override;

 private:
  static platform::Routine Loop(LightFlickerController* self);
  static platform::Routine Flicker(LightFlickerController* self, Timing timing);
  void Show(bool on);

  // The world sprite or the UI picture on the object.
  platform::Ref<platform::Component> sprite_;
  platform::RoutineHandle flicker_;
};

}  // namespace tuvex
