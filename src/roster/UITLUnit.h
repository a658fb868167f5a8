#pragma once
// One row of a title's lineage (and of a wrestler's own record): who, when, how many defences.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UITLUnit : public platform::Component {
 public:
  UITLUnit() = default;
  UITLUnit(const UITLUnit&) = default;

  platform::Ref<platform::UILabel> wname;
  platform::Ref<platform::UILabel> win;
  platform::Ref<platform::UILabel> defense;

  std::string TypeName() const override { return "UITLUnit"; }
};

}  // namespace tuvex
