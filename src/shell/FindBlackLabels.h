#pragma once
// A diagnostic: at its first frame it writes one debug-log line for every rich-text label of the
// scene, hidden ones included, that is opaque black, naming the label and its parent.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tuvex {

class FindBlackLabels : public platform::Component {
 public:
  static constexpr std::string_view PREFIX = "Black UILabel: ";

  FindBlackLabels() = default;
  FindBlackLabels(const FindBlackLabels&) = default;

  // The lines it writes, in the order the labels are found.
  static std::vector<std::string> Lines();

  std::string TypeName() const override { return "FindBlackLabels"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
