// The culture table and the current-culture switch the formatters read.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/format/Culture.h"

namespace {

using namespace platform;

// Checks the culture table and the shared selection that formatting reads: the en-US defaults, the
// shape of the table, lookup by name and switching. The current culture outlives a single test, so
// a test that changes it has to put the old one back, and this first test relies on en-US being
// selected.
TEST(FormatCulture, DefaultIsEnUs) {
  EXPECT_EQ(Culture::Current().name, "en-US");
  EXPECT_EQ(Culture::EnUs().groupSeparator, ",");
  EXPECT_EQ(Culture::EnUs().decimalSeparator, ".");
  EXPECT_EQ(Culture::EnUs().currencyCode, "USD");
  EXPECT_EQ(Culture::EnUs().currencySymbol, "$");
}

TEST(FormatCulture, TableIsSortedAndWellFormed) {
  const auto all = Culture::All();
  EXPECT_GE(all.size(), 25u);
  EXPECT_LE(all.size(), 40u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Culture& c = all[i];
    SCOPED_TRACE(std::string(c.name));
    // The comparison is strict, so two equal neighbours fail as well. The set below also catches
    // duplicates that are not adjacent.
    if (i > 0) {
      EXPECT_LT(all[i - 1].name, c.name);
    }
    EXPECT_TRUE(names.insert(std::string(c.name)).second);
    EXPECT_EQ(c.RegionCode().size(), 2u);
    EXPECT_FALSE(c.groupSeparator.empty());
    EXPECT_FALSE(c.decimalSeparator.empty());
    // If both were the same, "1.234" could not be told apart as a grouped number or a fraction.
    EXPECT_NE(c.groupSeparator, c.decimalSeparator);
    ASSERT_EQ(c.currencyCode.size(), 3u);
    for (const char ch : c.currencyCode) EXPECT_TRUE(ch >= 'A' && ch <= 'Z');
    EXPECT_FALSE(c.currencySymbol.empty());
    EXPECT_GT(c.primaryGroupSize, 0);
    EXPECT_GT(c.secondaryGroupSize, 0);
  }
  for (const char* required : {"en-US", "de-DE", "fr-FR", "en-GB", "ja-JP", "pt-BR", "ru-RU", "sv-SE", "nb-NO", "fr-CH",
                               "es-ES", "it-IT", "pl-PL", "tr-TR", "zh-CN", "ko-KR", "en-IN", "hi-IN", "ar-SA"})
    EXPECT_TRUE(names.count(required)) << required;
}

TEST(FormatCulture, LookupIgnoresCaseOfTheName) {
  const Culture* de = Culture::Find("DE-de");
  ASSERT_NE(de, nullptr);
  // The result carries the table's own spelling, not that of the query.
  EXPECT_EQ(de->name, "de-DE");
  EXPECT_EQ(de->groupSeparator, ".");
  EXPECT_EQ(de->decimalSeparator, ",");
  EXPECT_EQ(de->currencyCode, "EUR");
  EXPECT_EQ(de->RegionCode(), "DE");
  EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
  EXPECT_EQ(Culture::Find(""), nullptr);
  // A bare language is not enough here; the whole name has to match. A miss is reported as null,
  // so callers must check before using the pointer.
  EXPECT_EQ(Culture::Find("en"), nullptr);
}

TEST(FormatCulture, SwitchingTheCurrentCulture) {
  // A copy, not a reference, keeps the original values for the restore at the end, whatever is
  // selected in between.
  const Culture saved = Culture::Current();
  EXPECT_TRUE(Culture::SetCurrent("ja-JP"));
  EXPECT_EQ(Culture::Current().name, "ja-JP");
  // A name that is not found returns false and leaves the earlier selection in force.
  EXPECT_FALSE(Culture::SetCurrent("klingon"));
  EXPECT_EQ(Culture::Current().name, "ja-JP");
  // This overload takes a Culture built on the spot, so its fields need not come from a table
  // entry.
  const Culture custom{"xx-ZZ", "_", "~", 4, 4, "ZZZ", "z"};
  Culture::SetCurrent(custom);
  EXPECT_EQ(Culture::Current().decimalSeparator, "~");
  Culture::SetCurrent(saved);
  EXPECT_EQ(Culture::Current().name, saved.name);
}

}  // namespace
