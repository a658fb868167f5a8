// Percent and range arithmetic, clamping and list helpers.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/util/Utils.h"
#include "platform/core/Log.h"

namespace {

using namespace tuvex;

TEST(UtilsMath, RangeToPercent) {
  // The result is (value - min) / (max - min), held within 0 and 1: 12 in 10..20 gives 2 / 10 =
  // 0.2, and 25 would give 1.5 but stops at 1.
  const struct {
    float value, min, max, expected;
  } cases[] = {
      {15, 10, 20, 0.5f}, {25, 10, 20, 1.0f}, {5, 10, 20, 0.0f},
      {10, 10, 20, 0.0f}, {12, 10, 20, 0.2f}, {-5, -10, 0, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Utils::RangeToPercent(c.value, c.min, c.max), c.expected) << c.value;
    // The braces widen to double, so the same cases also go through with double arguments; the
    // result is narrowed again for the float comparison.
    EXPECT_FLOAT_EQ(Utils::RangeToPercent(double{c.value}, double{c.min}, double{c.max}), c.expected) << c.value;
  }
}

TEST(UtilsMath, PercentToRange) {
  EXPECT_FLOAT_EQ(Utils::PercentToRange(0.5f, 10.0f, 20.0f), 15.0f);
  EXPECT_FLOAT_EQ(Utils::PercentToRange(0.0f, 10.0f, 20.0f), 10.0f);
  EXPECT_FLOAT_EQ(Utils::PercentToRange(1.5f, 10.0f, 20.0f), 25.0f);  // not clamped
  EXPECT_DOUBLE_EQ(Utils::PercentToRange(0.25, 0.0, 8.0), 2.0);
  // A range that runs downwards works as well: 20 + 0.5 * (10 - 20) = 15.
  EXPECT_DOUBLE_EQ(Utils::PercentToRange(0.5, 20.0, 10.0), 15.0);
}

TEST(UtilsMath, PercentToCount) {
  // Rounds down, not towards zero: 50 percent of 7 is 3.5 and gives 3, of -7 it is -3.5 and gives
  // -4. Results outside int32_t stop at its limits, and NaN gives 0.
  const struct {
    float total, percent;
    int32_t expected;
  } cases[] = {
      {7, 50, 3},
      {10, 33, 3},
      {100, 100, 100},
      {0, 50, 0},
      {-7, 50, -4},
      {3, 99.9f, 2},
      {200, 0.5f, 1},
      {3e9f, 100, std::numeric_limits<int32_t>::max()},
      {-3e9f, 100, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 50, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::PercentToCount(c.total, c.percent), c.expected) << c.total;
}

TEST(UtilsMath, ClampAndInRange) {
  EXPECT_EQ(Utils::Clamp(5, 1, 3), 3);
  EXPECT_EQ(Utils::Clamp(0, 1, 3), 1);
  EXPECT_EQ(Utils::Clamp(2, 1, 3), 2);
  EXPECT_DOUBLE_EQ(Utils::Clamp(2.5, 1.0, 2.0), 2.0);
  // Strings are clamped by their lexicographic order.
  EXPECT_EQ(Utils::Clamp(std::string("z"), std::string("a"), std::string("m")), "m");
  // Both ends belong to the range.
  EXPECT_TRUE(Utils::InRange(3, 1, 3));
  EXPECT_TRUE(Utils::InRange(1, 1, 3));
  EXPECT_FALSE(Utils::InRange(4, 1, 3));
  EXPECT_FALSE(Utils::InRange(0.5, 1.0, 3.0));
  EXPECT_FALSE(Utils::InRange(2, 3, 1));  // an empty range holds nothing
}

TEST(UtilsLists, Shifts) {
  const std::vector<int> list = {1, 2, 3, 4};
  // For 0 < n < 4, shifting left by n equals shifting right by 4 - n. A shift that is negative, or
  // as long as the list or longer, returns the list unchanged; it doesn't wrap, so 5 is not taken
  // as 1.
  const struct {
    int shiftBy;
    std::vector<int> left, right;
  } cases[] = {
      {1, {2, 3, 4, 1}, {4, 1, 2, 3}},
      {2, {3, 4, 1, 2}, {3, 4, 1, 2}},
      {3, {4, 1, 2, 3}, {2, 3, 4, 1}},
      {0, list, list},
      {4, list, list},
      {5, list, list},
      {-1, list, list},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::ShiftLeft(list, c.shiftBy), c.left) << c.shiftBy;
    EXPECT_EQ(Utils::ShiftRight(list, c.shiftBy), c.right) << c.shiftBy;
  }
  EXPECT_TRUE(Utils::ShiftLeft(std::vector<std::string>{}, 0).empty());
  EXPECT_EQ(Utils::ShiftRight(std::vector<std::string>{"a", "b", "c"}, 1), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(UtilsLists, RandomElementDrawsEveryElement) {
  const std::vector<int> items = {1, 2, 3};
  std::set<int> seen;
  // With even draws, the chance that one given element never comes up is (2/3)^300, so a failure
  // means it can't be reached.
  for (int i = 0; i < 300; ++i) {
    const int drawn = Utils::RandomElement(items);
    ASSERT_NE(std::find(items.begin(), items.end(), drawn), items.end());
    seen.insert(drawn);
  }
  EXPECT_EQ(seen.size(), 3u);
  const std::array<std::string, 1> single = {"only"};
  EXPECT_EQ(Utils::RandomElement(single), "only");
  // A std::list has no index operator, so the draw must not depend on one.
  const std::list<std::string> linked = {"x", "y"};
  const std::string fromList = Utils::RandomElement(linked);
  EXPECT_TRUE(fromList == "x" || fromList == "y");
}

TEST(UtilsLists, RandomElementOfNothingWarns) {
  platform::SetLogRingSize(10);
  // Drops lines left by earlier code, so that the count of 1 below is this call's alone.
  platform::ClearLogRing();
  EXPECT_EQ(Utils::RandomElement(std::vector<int>{}), 0);
  const auto lines = platform::RecentLogLines();
  // Put back before the ASSERT, whose early return would otherwise leave the ring on for later
  // tests.
  platform::SetLogRingSize(0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("empty"), std::string::npos);
}

TEST(UtilsLists, ShuffleIsAPermutationReachingEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three elements have 3! = 6 orders. With even odds each comes up about 100 times in 600 rounds,
  // so all six are practically certain to be seen.
  for (int i = 0; i < 600; ++i) {
    std::vector<int> list = {1, 2, 3};
    Utils::Shuffle(list);
    // Sorting a copy shows that nothing was lost or doubled, and leaves the shuffled order intact
    // for the set.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);

  std::vector<int> single = {9};
  Utils::Shuffle(single);
  EXPECT_EQ(single, std::vector<int>{9});
  std::vector<int> none;
  Utils::Shuffle(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
