#pragma once
// Sizes its own rect to the minimum or preferred size of its content (a label's text, a layout
// group's children), per axis.
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE };

  FitMode HorizontalFit() const { return horizontal_; }
  FitMode VerticalFit() const { return vertical_; }
  void SetHorizontalFit(FitMode m) { horizontal_ = m; }
  void SetVerticalFit(FitMode m) { vertical_ = m; }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool IsSelfController() const override { return true; }
  std::string TypeName() const override { return "ContentSizeFitter"; }

 private:
  void Fit(int axis, FitMode mode);
  FitMode horizontal_ = FitMode::UNCONSTRAINED;
  FitMode vertical_ = FitMode::UNCONSTRAINED;
};

}  // namespace platform
