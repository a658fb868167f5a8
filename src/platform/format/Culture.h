#pragma once
// The number conventions of one country-specific culture ("de-DE", "ja-JP"): separators, digit
// grouping and the region's currency. A short in-code table stands in for the OS locale data so
// that every machine formats the same; the current culture defaults to "en-US".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Culture {
 public:
  std::string_view name;            // "en-US": language, "-", region
  std::string_view groupSeparator;  // UTF-8, may be a no-break space
  std::string_view decimalSeparator;
  uint8_t primaryGroupSize = 3;     // digits in the group next to the decimal separator
  uint8_t secondaryGroupSize = 3;   // every further group (2 for the Indian lakh/crore style)
  std::string_view currencyCode;    // ISO 4217 code of the region's currency
  std::string_view currencySymbol;  // the region's own symbol for it

  // The part after the "-", e.g. "US".
  std::string_view RegionCode() const;

  // Every specific culture the game knows, in a fixed order (sorted by name).
  static std::span<const Culture> All();
  // Case-insensitive lookup by name; nullptr when the name is not in the table.
  static const Culture* Find(std::string_view name);
  // The culture that pinned formats and the data files use.
  static const Culture& EnUs();

  // The culture used when none is named. Starts as "en-US"; the game never changes it, tests do.
  static const Culture& Current();
  // Switches the current culture; an unknown name is logged and leaves it unchanged.
  static bool SetCurrent(std::string_view name);
  static void SetCurrent(const Culture& culture);
};

}  // namespace platform
