#pragma once
// One row of the win/loss lists: up to four black headshots, the name, the wins and the losses.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UIWLUnit : public platform::UIRecyclingCell {
 public:
  UIWLUnit() = default;
  UIWLUnit(const UIWLUnit&) = default;

  std::vector<platform::Ref<platform::UIImage>> headshots;
  platform::Ref<platform::UILabel> wname;
  platform::Ref<platform::UILabel> wins;
  platform::Ref<platform::UILabel> losses;

  std::string TypeName() const override { return "UIWLUnit"; }
};

}  // namespace tuvex
