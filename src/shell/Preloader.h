#pragma once
// The start-up stub: a scene holding only this replaces itself by the main scene as soon as it
// starts (the way back to a clean game after a reconnect).
#include <string>

#include "platform/engine/Component.h"

namespace tuvex {

class Preloader : public platform::Component {
 public:
  Preloader() = default;
  Preloader(const Preloader&) = default;

  std::string TypeName() const override { return "Preloader"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
