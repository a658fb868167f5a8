// Time and the wall clock: frame time on the virtual clock, civil date conversions, ISO parsing.
#include "platform/engine/Time.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Screen.h"
#include "platform/format/DateTime.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

TEST(EngineTimeTest, HeadlessFramesAreExactlyOneFramePeriod) {
  platform::EngineOptions options;
  options.clockStart = 1767225600;  // 2026-01-01T00:00:00Z
  options.localOffsetSeconds = 3600;
  platform::Engine engine(options);
  EXPECT_EQ(platform::FrameCount(), 0);
  // Advance returns the number of frames it ran, here one second at 30 a second.
  EXPECT_EQ(engine.Advance(1.0), 30);
  EXPECT_EQ(engine.Advance(0.01), 1) << "a part frame still runs one";
  EXPECT_EQ(engine.Advance(0), 0);
  EXPECT_EQ(platform::FrameCount(), 31);
  EXPECT_DOUBLE_EQ(platform::UnscaledDeltaTime(), 1.0 / 30);
  // The short Advance of 0.01 s moved the clock by a full frame, so 31 frames give 31/30 s and not
  // 1.01 s.
  EXPECT_DOUBLE_EQ(platform::RealtimeSinceStartup(), 31.0 / 30);
  EXPECT_NEAR(platform::Time(), 31.0 / 30, 1e-9);

  // With the 31 frames so far this makes 60, so the wall clock stands exactly two seconds after
  // clockStart.
  engine.RunFrames(29);  // two seconds in all
  EXPECT_EQ(platform::Clock::NowEpochSeconds(), 1767225602);
  const DateTime local = platform::Clock::LocalNow();
  // The offset is added to the UTC time: 00:00:02 and 3600 seconds give 01:00:02, printed with
  // +01:00 where UTC prints Z.
  EXPECT_EQ(local.Hour(), 1);
  EXPECT_EQ(local.Second(), 2);
  EXPECT_EQ(local.ToIso(), "2026-01-01T01:00:02+01:00");
  EXPECT_EQ(platform::Clock::UtcNow().ToIso(), "2026-01-01T00:00:02Z");
}

TEST(EngineTimeTest, TimeScaleChangesGameDeltas) {
  platform::Engine engine;
  platform::SetTimeScale(4);
  engine.RunFrame();
  EXPECT_DOUBLE_EQ(platform::DeltaTime(), 4.0 / 30);
  EXPECT_DOUBLE_EQ(platform::UnscaledDeltaTime(), 1.0 / 30);
  // The call leaves the earlier scale of 4 in place; it neither clamps to zero nor throws.
  platform::SetTimeScale(-1);
  EXPECT_EQ(platform::TimeScale(), 4) << "a negative scale is refused";
}

TEST(EngineTimeTest, HeadlessScreenIsSettable) {
  platform::EngineOptions options;
  options.screenWidth = 720;
  options.screenHeight = 1280;
  platform::Engine engine(options);
  EXPECT_EQ(platform::Screen::Width(), 720);
  EXPECT_EQ(platform::Screen::SafeArea().height, 1280);
  // The fields are x, y, width and height. Until this call the safe area spans the full screen
  // height.
  platform::Screen::SetSafeArea({0, 40, 720, 1200});
  EXPECT_EQ(platform::Screen::SafeArea().y, 40);
}

TEST(DateTimeTest, CivilFieldsFromEpoch) {
  struct Case {
    int64_t epoch;
    int offset;
    // The day of the year starts at 1, so 29 February is day 60. The day of the week has Monday as
    // 1, which makes 1 January 1970, a Thursday, a 4.
    int year, month, day, hour, minute, second, dayOfYear, dayOfWeek;
  };
  // Besides leap days, the cases cover times before 1970, where -1 must fall on the last second of
  // 1969, and offsets in both directions that move the local date into another year.
  const Case cases[] = {
      {0, 0, 1970, 1, 1, 0, 0, 0, 1, 4},
      {951782400, 0, 2000, 2, 29, 0, 0, 0, 60, 2},
      {1735603200 + 86399, 0, 2024, 12, 31, 23, 59, 59, 366, 2},
      {1735689599, 3600, 2025, 1, 1, 0, 59, 59, 1, 3},  // the offset crosses midnight and the year
      {-1, 0, 1969, 12, 31, 23, 59, 59, 365, 3},
      {-62135596800, 0, 1, 1, 1, 0, 0, 0, 1, 1},
      {4102444800, -18000, 2099, 12, 31, 19, 0, 0, 365, 4},
  };
  for (const auto& c : cases) {
    const DateTime t = DateTime::FromEpoch(c.epoch, c.offset);
    EXPECT_EQ(t.Year(), c.year) << c.epoch;
    EXPECT_EQ(t.Month(), c.month) << c.epoch;
    EXPECT_EQ(t.Day(), c.day) << c.epoch;
    EXPECT_EQ(t.Hour(), c.hour) << c.epoch;
    EXPECT_EQ(t.Minute(), c.minute) << c.epoch;
    EXPECT_EQ(t.Second(), c.second) << c.epoch;
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.epoch;
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.epoch;
    // The way back has to take the offset off again, so the same epoch must come out whatever the
    // offset.
    auto back = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.offset);
    ASSERT_TRUE(back) << c.epoch;
    EXPECT_EQ(back->EpochSeconds(), c.epoch);
  }
}

TEST(DateTimeTest, ArithmeticAndInvalidFields) {
  const DateTime t = *DateTime::FromCivil(2024, 2, 28, 23, 30, 0);
  // 2024 is a leap year, so 45 minutes after 23:30 on 28 February is still in February.
  EXPECT_EQ(t.AddMinutes(45).ToIso(), "2024-02-29T00:15:00Z");
  EXPECT_EQ(t.AddHours(24).Day(), 29);
  EXPECT_EQ(t.AddDays(2).Month(), 3);
  // 28 February is day 59 of the year, so going back 59 days ends on 31 December of the year
  // before.
  EXPECT_EQ(t.AddSeconds(-86400 * 59).ToIso(), "2023-12-31T23:30:00Z");
  // Fields that name no real date or time give an empty result instead of rolling over into the
  // next month or day. 2000 has a 29 February because it is divisible by 400; 1900, divisible by
  // 100 only, has none.
  EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24));
  EXPECT_TRUE(DateTime::FromCivil(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(1900, 2, 29));
}

TEST(DateTimeTest, ParseIso) {
  struct Case {
    const char* text;
    // Empty where the text must be rejected.
    std::optional<int64_t> epoch;
  };
  // The first six texts name the same instant: 14:00 at +02:00 and 07:00 at -0500 are both 12:00
  // UTC. A missing zone is read as UTC, a fraction of a second is dropped, and a date alone means
  // midnight, 43200 seconds earlier.
  const Case cases[] = {
      {"2026-03-01T12:00:00Z", 1772366400},
      {"2026-03-01T14:00:00+02:00", 1772366400},
      {"2026-03-01T07:00:00-0500", 1772366400},
      {"2026-03-01 12:00:00", 1772366400},
      {"2026-03-01T12:00Z", 1772366400},
      {"2026-03-01T12:00:00.250Z", 1772366400},
      {"2026-03-01", 1772323200},
      {"2026-02-30T00:00:00Z", std::nullopt},
      {"2026-03-01T12:00:00Q", std::nullopt},
      {"2026-3-1", std::nullopt},
      {"", std::nullopt},
      {"2026-03-01T12:00:00+2", std::nullopt},
      {"garbage", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = DateTime::ParseIso(c.text);
    // Asserted before the values are compared, so that c.epoch is known to hold one when it is
    // read below.
    ASSERT_EQ(parsed.has_value(), c.epoch.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->EpochSeconds(), *c.epoch) << c.text;
    }
  }
}

}  // namespace
