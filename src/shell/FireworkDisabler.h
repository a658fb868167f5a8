#pragma once
// Shows its objects while the animated-effects setting is on and hides them while it is off,
// each time its own object is shown.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class FireworkDisabler : public platform::Component {
 public:
  FireworkDisabler() = default;
  FireworkDisabler(const FireworkDisabler&) = default;

  std::vector<platform::Ref<platform::GameObject>> disable;

  std::string TypeName() const override { return "FireworkDisabler"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
