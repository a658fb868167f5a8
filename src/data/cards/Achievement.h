#pragma once
// One achievement: what to do, how much of it is needed and the cash it pays when claimed, with
// the player's progress towards it.
#include <cstdint>
#include <string>

#include "data/cards/AchievementType.h"

namespace tuvex {

struct Achievement {
  int32_t id = 0;
  std::string name;
  std::string description;
  int32_t goal = 0;
  int32_t reward = 0;
  int32_t current = 0;
  bool claimed = false;
  AchievementType type = AchievementType::GotAPrice;
};

}  // namespace tuvex
