#pragma once
// The exclusive-cards file: the ids sold only in the early-access and showcase shops.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tuvex {

class BaseExclusive {
 public:
  std::vector<int32_t> ids;

  // Empty result (nullopt) when the file does not read or an "ID" is not a number; logged.
  static std::optional<std::vector<int32_t>> Load(std::string_view data, std::string_view fileName = "exclusive.xml");
};

}  // namespace tuvex
