#pragma once
// A waiting pair of a battle royal: its two wrestlers trade punches on a timer until one of them
// is taken into a fighting pair. The pair keeps its one item and sets it up again each time.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tuvex {

class WAnimationItem;

class SidePunch : public platform::Component {
 public:
  static constexpr double PERIOD = 2;
  static constexpr const char* REPEAT_CALL = "RepeatPunch";

  SidePunch() = default;
  SidePunch(const SidePunch& other) = default;

  platform::Ref<WAnimationItem> wai;

  // The punch on the timer: skipped while a wrestler is missing or walking.
  void RepeatPunch();
  // The operations of the timer by name; registering twice is harmless.
  static void RegisterOperations();

  std::string TypeName() const override { return "SidePunch"; }

 protected:
  void Start() override;

 private:
  static platform::Routine StartUp(SidePunch* self, double wait);
};

}  // namespace tuvex
