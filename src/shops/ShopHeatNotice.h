#pragma once
// The notice a shop shows instead of the reveal when a first priced venue is bought: a copy of
// the panel's template, which its OK button destroys. A copy carries no handlers, so it wires its
// button itself as it wakes.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"

namespace tuvex {

class ShopHeatNotice : public platform::Component {
 public:
  ShopHeatNotice() = default;
  ShopHeatNotice(const ShopHeatNotice&) = default;

  platform::Ref<platform::UIButton> ok;

  std::string TypeName() const override { return "ShopHeatNotice"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
