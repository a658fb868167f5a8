/*
 * Picks a culture from POSIX locale settings and keeps it in a slot separate from Culture's
 * current one. FromEnvironment finds the deciding variable, and FromLocaleName takes its value
 * apart, trying the exact language and region, then the language alone, then en-US. The lookup
 * functions return references to table entries; Get returns the slot, whose content changes with
 * Set.
 */
#include "platform/format/DisplayCulture.h"

#include <cstdlib>
#include <string>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// A copy, so that a culture built outside the table (tests) cannot dangle.
Culture& Slot() {
  static Culture display = Culture::EnUs();
  return display;
}

// The first culture of a language in the table, preferring the one whose region is named like
// the language ("de-DE", "fr-FR"); English of a country the table lacks reads as en-US.
const Culture* ForLanguage(std::string_view language) {
  // Handled before the scan because the first English row in the table is en-AU.
  if (AsciiText::EqualsNoCase(language, "en")) return &Culture::EnUs();
  const Culture* first = nullptr;
  for (const Culture& c : Culture::All()) {
    const std::string_view name = c.name;
    const auto dash = name.find('-');
    if (!AsciiText::EqualsNoCase(name.substr(0, dash), language)) continue;
    if (AsciiText::EqualsNoCase(c.RegionCode(), language)) return &c;
    // Remembered while the scan goes on, since a better match may follow: "pt" passes pt-BR and
    // ends at pt-PT, while "zh" finds no region of its own name and stays with zh-CN.
    if (!first) first = &c;
  }
  return first;
}

bool IsLetters(std::string_view text) {
  if (text.empty()) return false;
  for (const char ch : text)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) return false;
  return true;
}

}  // namespace

const Culture& DisplayCulture::Get() { return Slot(); }

void DisplayCulture::Set(const Culture& culture) { Slot() = culture; }

const Culture& DisplayCulture::FromLocaleName(std::string_view name) {
  // language[_territory][.codeset][@modifier]
  std::string_view base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return Culture::EnUs();
  const auto underscore = base.find('_');
  const std::string_view language = base.substr(0, underscore);
  const std::string_view region =
      underscore == std::string_view::npos ? std::string_view{} : base.substr(underscore + 1);
  // An underscore with nothing after it, as in "de_", is refused too, because IsLetters rejects
  // empty text.
  if (!IsLetters(language) || (underscore != std::string_view::npos && !IsLetters(region))) {
    Log("the locale '{}' is not a locale name: numbers show as in en-US", Clip(name, 40));
    return Culture::EnUs();
  }
  if (!region.empty()) {
    // Table names use a dash, so "pt_BR" is looked up as "pt-BR".
    if (const Culture* exact = Culture::Find(std::string(language) + "-" + std::string(region))) return *exact;
  }
  if (const Culture* near = ForLanguage(language)) return *near;
  Log("no number conventions for the locale '{}': numbers show as in en-US", Clip(name, 40));
  return Culture::EnUs();
}

const Culture& DisplayCulture::FromEnvironment(const Lookup& lookup) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    // An empty Lookup is allowed and acts as if no variable were set.
    const char* value = lookup ? lookup(variable) : nullptr;
    // The first non-empty variable decides, even if its value is unknown and ends as en-US; later
    // ones are not tried.
    if (value && *value) return FromLocaleName(value);
  }
  return Culture::EnUs();
}

void DisplayCulture::TakeFromEnvironment() {
  Set(FromEnvironment([](const char* variable) { return std::getenv(variable); }));
  Log("display culture {}", Get().name);
}

}  // namespace platform
