#pragma once
// Keeps another object the opposite of its own: shown, it hides obj; hidden, it shows obj.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class UIHide : public platform::Component {
 public:
  UIHide() = default;
  UIHide(const UIHide&) = default;

  platform::Ref<platform::GameObject> obj;

  std::string TypeName() const override { return "UIHide"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tuvex
