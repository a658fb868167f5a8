#pragma once
// A text-list file (the hint texts, the stable names): its texts in file order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvex {

class BaseNYK {
 public:
  std::vector<std::string> nyks;

  // Empty result (nullopt) when the file does not read; logged.
  static std::optional<std::vector<std::string>> Load(std::string_view data, std::string_view fileName = "nyk.xml");
};

}  // namespace tuvex
