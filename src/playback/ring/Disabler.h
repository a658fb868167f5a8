#pragma once
// A short-lived flash of the ring: each time it is shown it jumps to where the "Versus" piece
// stands, if the scene has one, and hides itself two seconds later.
#include <string>

#include "platform/engine/Component.h"

namespace tuvex {

class Disabler : public platform::Component {
 public:
  static constexpr double LIFE = 2;
  static constexpr const char* HIDE_CALL = "DisablerHide";

  Disabler() = default;
  Disabler(const Disabler&) = default;

  void Hide();

  std::string TypeName() const override { return "Disabler"; }

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace tuvex
