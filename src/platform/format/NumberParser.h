#pragma once
// Reads numbers typed by people or stored as text, in the forms .NET's Parse accepts: blanks
// around, a leading sign; for real numbers also the culture's decimal separator, its group
// separator before the point, an exponent, "Infinity"/"NaN". Never throws: nullopt on failure.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/format/Culture.h"

namespace platform {

class NumberParser {
 public:
  // Whole numbers: [blanks][sign]digits[blanks]; out of range fails.
  static std::optional<int32_t> TryParseInt(std::string_view text, const Culture& culture = Culture::Current());
  static std::optional<int64_t> TryParseLong(std::string_view text, const Culture& culture = Culture::Current());
  // Real numbers; beyond the type's range gives infinity (or zero for tiny values), as .NET does.
  static std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Current());
  static std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Current());
};

}  // namespace platform
