#pragma once
// One of the catalogue's factions: its name, bonus, description and the factions it feuds with.
#include <cstdint>
#include <string>
#include <vector>

namespace tuvex {

struct BaseFaction {
  int32_t id = 0;
  std::string name;
  int32_t bonus = 0;
  std::string feudData;  // comma-separated faction numbers, counted from 1
  std::string flavor;
  std::vector<int32_t> feud;  // feudData parsed at load
};

}  // namespace tuvex
