/*
 * Answers currency symbol lookups from one map that is built on first use and not changed
 * afterwards.
 */
#include "data/util/CurrencyCodeMapper.h"

namespace tuvex {

std::string CurrencyCodeMapper::GetSymbol(std::string_view code) {
  const SymbolMap& symbols = SymbolsByCode();
  const auto it = symbols.find(code);
  return it == symbols.end() ? std::string{} : it->second;
}

const CurrencyCodeMapper::SymbolMap& CurrencyCodeMapper::SymbolsByCode() {
  static const SymbolMap symbols = Build(platform::Culture::All());
  return symbols;
}

CurrencyCodeMapper::SymbolMap CurrencyCodeMapper::Build(std::span<const platform::Culture> cultures) {
  SymbolMap symbols;
  for (const auto& culture : cultures) {
    // A culture without a currency code or a region is skipped, so a region-less culture listed
    // early cannot claim a code's symbol.
    if (culture.currencyCode.empty() || culture.RegionCode().empty()) continue;
    // try_emplace keeps the first region's symbol for a code that several regions share.
    symbols.try_emplace(std::string(culture.currencyCode), culture.currencySymbol);
  }
  return symbols;
}

}  // namespace tuvex
