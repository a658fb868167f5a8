// Currency symbols by ISO code, taken from the culture table with the first region winning.
#include <gtest/gtest.h>

#include "data/util/CurrencyCodeMapper.h"
#include "platform/format/Culture.h"

namespace {

using namespace tuvex;

TEST(UtilsCurrency, KnownCodes) {
  const struct {
    const char* code;
    const char* symbol;
  } cases[] = {
      {"USD", "$"},  {"EUR", "\u20AC"}, {"GBP", "\u00A3"}, {"JPY", "\uFFE5"},  {"INR", "\u20B9"}, {"CHF", "CHF"},
      {"BRL", "R$"}, {"SEK", "kr"},     {"KRW", "\u20A9"}, {"PLN", "z\u0142"}, {"CNY", "\u00A5"}, {"RUB", "\u20BD"},
  };
  for (const auto& c : cases) EXPECT_EQ(CurrencyCodeMapper::GetSymbol(c.code), c.symbol) << c.code;
}

TEST(UtilsCurrency, UnknownCodesGiveEmptyText) {
  for (const char* code : {"XXX", "usd", "", "US", "USDX"}) EXPECT_EQ(CurrencyCodeMapper::GetSymbol(code), "") << code;
}

TEST(UtilsCurrency, BuildKeepsTheFirstRegionsSymbol) {
  using platform::Culture;
  const Culture usFirst[] = {
      Culture{"en-US", ",", ".", 3, 3, "USD", "$"}, Culture{"es-EC", ".", ",", 3, 3, "USD", "US$"},
      Culture{"xx", ",", ".", 3, 3, "XXX", "?"},  // no region: not a specific culture
  };
  const auto built = CurrencyCodeMapper::Build(usFirst);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built.at("USD"), "$");

  const Culture ecFirst[] = {usFirst[1], usFirst[0]};
  EXPECT_EQ(CurrencyCodeMapper::Build(ecFirst).at("USD"), "US$");
}

}  // namespace
