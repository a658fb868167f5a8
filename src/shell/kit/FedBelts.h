#pragma once
// One federation's pictures by position: its championship belts by title type, or one colour
// scheme's button pictures by button kind. Each entry is a sprite key.
#include <string>
#include <vector>

namespace tuvex {

struct FedBelts {
  std::vector<std::string> belts;
};

}  // namespace tuvex
