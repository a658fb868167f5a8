#pragma once
// A named set of twelve monthly programmes; one set serves the show types 0 to 11, the other
// 12 to 23.
#include <string>
#include <vector>

#include "data/show/Program.h"

namespace tuvex {

struct ProgramStruct {
  std::string name;
  std::vector<Program> program;
};

}  // namespace tuvex
