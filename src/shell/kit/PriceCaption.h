#pragma once
// The game's price captions: "$ 250" below a thousand, "$ 2.5k" from a thousand up (the amount in
// thousands in its shortest decimal form).
#include <cstdint>
#include <string>

namespace tuvex {

class PriceCaption {
 public:
  static std::string Of(int64_t amount);
};

}  // namespace tuvex
