/*
 * Picks the caption's form by size: 999 gives "$ 999", 1000 gives "$ 1k" and 1250 gives "$ 1.25k".
 */
#include "shell/kit/PriceCaption.h"

#include "platform/format/Culture.h"
#include "platform/format/Format.h"

namespace tuvex {

std::string PriceCaption::Of(int64_t amount) {
  if (amount < 1000) return "$ " + std::to_string(amount);
  return "$ " + platform::Format::Shortest(static_cast<double>(amount) / 1000.0, platform::Culture::EnUs()) + "k";
}

}  // namespace tuvex
