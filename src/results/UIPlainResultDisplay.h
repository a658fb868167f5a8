#pragma once
// The result panel of the kinds whose own panels are still to come (tag matches and skits): the
// segment's card name and its stars, so that every segment of a show still has its place.
#include <string>

#include "results/UIResultDisplay.h"

namespace tuvex {

class UIPlainResultDisplay : public UIResultDisplay {
 public:
  UIPlainResultDisplay() = default;
  UIPlainResultDisplay(const UIPlainResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentTitle;
  platform::Ref<platform::UIImage> segmentRating;
  platform::Ref<platform::GameObject> dudRating;

  void UpdateResultData() override;

  std::string TypeName() const override { return "UIPlainResultDisplay"; }
};

}  // namespace tuvex
