/*
 * Serves number conventions from a fixed table and keeps one mutable slot for the culture in use.
 * Switching by name looks the name up in the table and copies the entry into the slot; the
 * overload taking a culture copies what it is given without consulting the table. Current hands
 * out a reference to the slot itself, so a later switch shows through references taken earlier.
 * Table entries, by contrast, never change.
 */
#include "platform/format/Culture.h"

#include <algorithm>
#include <array>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Separators follow the common locale data (CLDR): several European cultures group with a
// no-break space (U+00A0) or a narrow no-break space (U+202F), Swiss German with a right quote.
constexpr std::string_view NBSP = "\u00A0";
// Three bytes in UTF-8, where NBSP takes two, so separators are strings and their length must
// never be assumed to be one.
constexpr std::string_view NNBSP = "\u202F";

// Sorted by name; the currency mapper takes the first culture of each currency, so the order
// is part of the contract.
constexpr std::array CULTURES{
    Culture{"ar-SA", "\u066C", "\u066B", 3, 3, "SAR", "\u0631.\u0633.\u200F"},
    Culture{"cs-CZ", NBSP, ",", 3, 3, "CZK", "K\u010D"},
    Culture{"da-DK", ".", ",", 3, 3, "DKK", "kr."},
    Culture{"de-CH", "\u2019", ".", 3, 3, "CHF", "CHF"},
    Culture{"de-DE", ".", ",", 3, 3, "EUR", "\u20AC"},
    Culture{"el-GR", ".", ",", 3, 3, "EUR", "\u20AC"},
    Culture{"en-AU", ",", ".", 3, 3, "AUD", "$"},
    Culture{"en-CA", ",", ".", 3, 3, "CAD", "$"},
    Culture{"en-GB", ",", ".", 3, 3, "GBP", "\u00A3"},
    Culture{"en-IE", ",", ".", 3, 3, "EUR", "\u20AC"},
    Culture{"en-IN", ",", ".", 3, 2, "INR", "\u20B9"},
    Culture{"en-US", ",", ".", 3, 3, "USD", "$"},
    Culture{"en-ZA", NBSP, ",", 3, 3, "ZAR", "R"},
    Culture{"es-ES", ".", ",", 3, 3, "EUR", "\u20AC"},
    Culture{"es-MX", ",", ".", 3, 3, "MXN", "$"},
    Culture{"fi-FI", NBSP, ",", 3, 3, "EUR", "\u20AC"},
    Culture{"fr-CA", NBSP, ",", 3, 3, "CAD", "$"},
    Culture{"fr-CH", NNBSP, ",", 3, 3, "CHF", "CHF"},
    Culture{"fr-FR", NNBSP, ",", 3, 3, "EUR", "\u20AC"},
    Culture{"he-IL", ",", ".", 3, 3, "ILS", "\u20AA"},
    Culture{"hi-IN", ",", ".", 3, 2, "INR", "\u20B9"},
    Culture{"hu-HU", NBSP, ",", 3, 3, "HUF", "Ft"},
    Culture{"id-ID", ".", ",", 3, 3, "IDR", "Rp"},
    Culture{"it-IT", ".", ",", 3, 3, "EUR", "\u20AC"},
    Culture{"ja-JP", ",", ".", 3, 3, "JPY", "\uFFE5"},
    Culture{"ko-KR", ",", ".", 3, 3, "KRW", "\u20A9"},
    Culture{"nb-NO", NBSP, ",", 3, 3, "NOK", "kr"},
    Culture{"nl-NL", ".", ",", 3, 3, "EUR", "\u20AC"},
    Culture{"pl-PL", NBSP, ",", 3, 3, "PLN", "z\u0142"},
    Culture{"pt-BR", ".", ",", 3, 3, "BRL", "R$"},
    Culture{"pt-PT", NBSP, ",", 3, 3, "EUR", "\u20AC"},
    Culture{"ru-RU", NBSP, ",", 3, 3, "RUB", "\u20BD"},
    Culture{"sv-SE", NBSP, ",", 3, 3, "SEK", "kr"},
    Culture{"th-TH", ",", ".", 3, 3, "THB", "\u0E3F"},
    Culture{"tr-TR", ".", ",", 3, 3, "TRY", "\u20BA"},
    Culture{"uk-UA", NBSP, ",", 3, 3, "UAH", "\u20B4"},
    Culture{"vi-VN", ".", ",", 3, 3, "VND", "\u20AB"},
    Culture{"zh-CN", ",", ".", 3, 3, "CNY", "\u00A5"},
    Culture{"zh-TW", ",", ".", 3, 3, "TWD", "$"},
};

// The search runs once, on the first call. The pointer stays valid because the table has static
// storage, and falling back to the first row keeps it from ever being null.
const Culture& EnUsEntry() {
  static const Culture* entry = [] {
    const Culture* found = Culture::Find("en-US");
    return found ? found : &CULTURES.front();
  }();
  return *entry;
}

// A copy, so that a culture built outside the table (tests) cannot dangle.
Culture& CurrentSlot() {
  // Built on first use, so code that runs during static initialization elsewhere can already ask
  // for it.
  static Culture current = EnUsEntry();
  return current;
}

}  // namespace

// Splits at the last dash, so a name with a middle part such as "zh-Hant-TW" would still give
// "TW". The result is a view into name, and it is empty when there is no dash.
std::string_view Culture::RegionCode() const {
  const auto dash = name.rfind('-');
  return dash == std::string_view::npos ? std::string_view{} : name.substr(dash + 1);
}

std::span<const Culture> Culture::All() { return CULTURES; }

// A linear scan; the pointer refers to the table itself and may be kept for the life of the
// program.
const Culture* Culture::Find(std::string_view name) {
  const auto it = std::find_if(CULTURES.begin(), CULTURES.end(),
                               [&](const Culture& c) { return AsciiText::EqualsNoCase(c.name, name); });
  return it == CULTURES.end() ? nullptr : &*it;
}

const Culture& Culture::EnUs() { return EnUsEntry(); }

const Culture& Culture::Current() { return CurrentSlot(); }

bool Culture::SetCurrent(std::string_view name) {
  const Culture* found = Find(name);
  if (!found) {
    LogWarning("unknown culture '{}', keeping '{}'", Clip(name, 40), CurrentSlot().name);
    return false;
  }
  // Copies the whole entry, so separators, group sizes and currency change together.
  CurrentSlot() = *found;
  return true;
}

// This copies the views, not the text behind them: the strings of a culture built by hand must
// outlive its time in the slot.
void Culture::SetCurrent(const Culture& culture) { CurrentSlot() = culture; }

}  // namespace platform
