#pragma once
// A character's entry in the third-party listing, kept for look-ups by character number.
#include <cstdint>
#include <string>

namespace tuvex {

struct ThirdData {
  int32_t characterNumber = 0;
  std::string name;
  std::string tab;
  std::string wrestlerType;
};

}  // namespace tuvex
