#pragma once
// The third-party listing file: one entry per character number.
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/ThirdData.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class ThirdCollection {
 public:
  std::vector<ThirdData> thirdArray;
  OrderedMap<int32_t, ThirdData> thirds;

  // Empty result (nullopt) when the file does not read or repeats a character; logged.
  static std::optional<OrderedMap<int32_t, ThirdData>> Load(std::string_view data,
                                                            std::string_view fileName = "third.xml");
};

}  // namespace tuvex
