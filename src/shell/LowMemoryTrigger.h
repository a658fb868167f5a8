#pragma once
// On each low-memory warning of the system, the loaded resources nothing uses any more are let go.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace tuvex {

class LowMemoryTrigger : public platform::Component {
 public:
  LowMemoryTrigger() = default;
  LowMemoryTrigger(const LowMemoryTrigger&) : LowMemoryTrigger() {}

  std::string TypeName() const override { return "LowMemoryTrigger"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<platform::EventToken> token_;
};

}  // namespace tuvex
