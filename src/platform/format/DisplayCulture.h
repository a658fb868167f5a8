#pragma once
// The device's culture, for the few display texts that follow it (the floating cash amount's
// decimal separator). Everything stored, sent, parsed or sorted keeps the pinned en-US culture,
// and so does every format that names no culture: this one is only ever asked for by name.
// Start-up takes it from the POSIX locale settings; until then, and in tests, it is en-US.
#include <functional>
#include <string_view>

#include "platform/format/Culture.h"

namespace platform {

class DisplayCulture {
 public:
  // Reads one environment variable; nullptr when it is not set.
  using Lookup = std::function<const char*(const char*)>;

  static const Culture& Get();
  static void Set(const Culture& culture);

  // The culture of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "sr_RS@latin"): the table's
  // culture of that language and region; with an unknown region, the language's own country
  // ("de_AT" reads as "de-DE", "en_NZ" as "en-US"); "C", "POSIX", "" and unknown languages read
  // as en-US (logged).
  static const Culture& FromLocaleName(std::string_view name);
  // The numeric locale as POSIX orders the settings: LC_ALL, then LC_NUMERIC, then LANG; an
  // empty one counts as not set.
  static const Culture& FromEnvironment(const Lookup& lookup);
  // Sets the display culture from the process's own environment and logs the choice.
  static void TakeFromEnvironment();
};

}  // namespace platform
