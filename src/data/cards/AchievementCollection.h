#pragma once
// The achievement file: every achievement keyed by its type.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class AchievementCollection {
 public:
  std::vector<std::shared_ptr<Achievement>> achievementArray;
  OrderedMap<AchievementType, std::shared_ptr<Achievement>> achievements;

  // Empty result (nullopt) when the file does not read, repeats an id or names an id outside
  // the achievement types; logged.
  static std::optional<OrderedMap<AchievementType, std::shared_ptr<Achievement>>> Load(
      std::string_view data, std::string_view fileName = "achievements.xml");
};

}  // namespace tuvex
