#pragma once
// Looks up the symbol a region writes for its currency ("USD" -> "$", "EUR" -> "€"), from the
// platform's culture table: the first culture of each currency in that table gives its symbol.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/format/Culture.h"

namespace tuvex {

class CurrencyCodeMapper {
 public:
  using SymbolMap = std::map<std::string, std::string, std::less<>>;

  // The symbol for an ISO 4217 code (exact case, "USD"); "" for a code no known region uses.
  static std::string GetSymbol(std::string_view code);
  // Code -> symbol, built once on first use from every culture the platform knows.
  static const SymbolMap& SymbolsByCode();
  // The same build over any list of cultures, in its order.
  static SymbolMap Build(std::span<const platform::Culture> cultures);
};

}  // namespace tuvex
