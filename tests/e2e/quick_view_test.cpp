// Quick results, end to end: a stored career entered by CONTINUE, "SkipShow" switched off in the
// settings by taps (quick simulation left on, as it comes), week 0 booked on the board by taps
// and started. Every segment plays as a quick view and ends by itself: the singles match is
// pictured as its winners pulse, as the banner lands on the loser and with the winner's badge;
// nothing is tapped in the ring, and the show reaches its results and is committed once. A
// second career turns quick simulation off in the ring and plays on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/show/Show.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CONTROLS = "1:RingCanvas/Controls/";
constexpr const char* SINGLES = "1:Arena/QuickViews/Sim0(Clone)";

class QuickViewGameTest : public PlayedMonthFixture {
 protected:
  QuickViewGameTest() : PlayedMonthFixture("G:4949", "48") {}

  // The board's first tile that shows this kind of segment; -1 when there is none.
  static int FirstOf(const ObjectDump& board, const char* kind) {
    const std::vector<int> tiles = BookingRoad::Tiles(board);
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (board.Has(tiles[i], kind)) return static_cast<int>(i);
    return -1;
  }
  // Lines that book the board the run before dumped, from the calendar to the booked board.
  std::string Booked(const ObjectDump& board, const std::string& open, bool overview, const std::string& name) {
    const std::string probe = RunGame(Continue(overview) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                          BookingRoad::ProbeTiles(board),
                                      name + "-probe");
    const std::string booking = BookingRoad::BookTiles(board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
    EXPECT_FALSE(booking.empty()) << name << ": the setup screens were not all shown";
    return booking.empty() ? "" : Continue(overview) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking;
  }
  // The board booked and `inRing` run on from the booked board. A pair booked side by side can
  // earn a gift whose pop-up stops the booking until its OK; the gift is kept, so the board is
  // probed and booked once more, and that pair earns nothing again.
  std::string Watch(const ObjectDump& board, const std::string& open, bool overview, const std::string& inRing,
                    const std::string& name, bool again = false) {
    const std::string booking = Booked(board, open, overview, name);
    if (booking.empty()) return "";
    const ChildResult run = Run(booking + inRing, name);
    if (run.exitCode != 0 && !again && BookingRoad::GiftCovered(run.output))
      return Watch(board, open, overview, inRing, name + "-again", true);
    EXPECT_EQ(run.exitCode, 0) << name << ":\n" << run.output.substr(0, 4000);
    return run.exitCode == 0 ? run.output : "";
  }
};

TEST_F(QuickViewGameTest, EverySegmentPlaysAsAQuickViewAndTheShowReachesItsResultsUnasked) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + Continue(false) +
                                   "assert-store-missing QuickSim\n" + DumpBoard(WeekCell(0)),
                               "settings");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);

  const std::string open = WeekCell(0);
  const std::string probe = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                        BookingRoad::ProbeTiles(*board),
                                    "probe");
  const std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";

  // The singles view from its making: the winners pulse at 1 s, the banner lands at 1.5 s, the
  // badge shows at 2.5 s; then the show goes on by itself to the results.
  const std::string inRing = "wait-until active " + std::string(SINGLES) + " 120\nadvance 1.1\nscreenshot " +
                             Shot("quick_view_standout") + "\nadvance 0.55\nassert-active 1:Arena/BannerCanvas/Finisher/Panel\n" +
                             "screenshot " + Shot("quick_view_banner") + "\nadvance 1.0\nscreenshot " +
                             Shot("quick_view_winner") + "\n" + "wait-until active Canvas/SafeArea/ShowResults 300\n";
  const std::string script = Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                             "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                             inRing + "advance 1\nassert-screen ShowResults\n" +
                             "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\n"
                             "dump-store\n";
  output = RunGame(script, "watched");
  ASSERT_FALSE(output.empty());

  const auto store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(output.find("no quick view"), std::string::npos) << "every segment had its view";
  EXPECT_EQ(output.find("sent no report"), std::string::npos) << "no segment waited for the watchdog";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"quick_view_standout", "quick_view_banner", "quick_view_winner"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

// Quick simulation switched off in the ring, end to end: week 0 started with the quick views
// (the mic spot pictured), QUICK SIM tapped off while the tag match before the skit plays, so the
// skit is staged before its backdrop (its close-up and a bounce pictured); the show is skipped
// from there, committed once and not counted as watched. Week 1 then plays with the switch left
// off: its first match is played in the ring, the camera following an attack wide; its mic spot
// is staged, a speaker's turn pictured; its three-way is a quick view whatever the switch, its
// winner pictured.
TEST_F(QuickViewGameTest, QuickSimTurnedOffInTheRingStagesTheSkitAndTheNextShowIsPlayedInTheRing) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + Continue(false) +
                                   DumpBoard(WeekCell(0)),
                               "settings");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> week0 = Board(output, "week0");
  ASSERT_TRUE(week0);
  const int skit = FirstOf(*week0, "UISkitSegment");
  ASSERT_GT(skit, 0) << "week 0 books a skit after another segment";
  ASSERT_TRUE(week0->Has(BookingRoad::Tiles(*week0)[static_cast<std::size_t>(skit - 1)], "UITagMatchSegment"))
      << "a tag match plays before the skit";
  ASSERT_EQ(FirstOf(*week0, "UIMicSpotSegment"), 0) << "the show opens with its mic spot";

  // The mic spot's view pulses at 2 s; the tag match's view is the last before the skit.
  const std::string staging = "1:Arena/Staging/Curtain";
  const std::string show0 =
      std::string("tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active ") + CONTROLS + "Skip\n" +
      "advance 1.3\nscreenshot " + Shot("quick_view_mic_spot") + "\n" +
      "wait-until active 1:Arena/QuickViews/Sim3(Clone) 60\ntap " + CONTROLS + "QuickSim\nframes 1\n" +
      "assert-store QuickSim false\nassert-text " + CONTROLS + "QuickSim/Label Quick Sim Off\n" +
      "assert-inactive " + staging + "\nwait-until active " + staging + " 30\n" +
      "advance 2.95\nscreenshot " + Shot("quick_view_skit_close_up") + "\nadvance 1.3\nscreenshot " +
      Shot("quick_view_skit_bounce") + "\ntap " + CONTROLS + "Skip\nadvance 1.5\nassert-screen ShowResults\n" +
      "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\ndump-store\n" +
      DumpBoard(WeekCell(1));
  output = Watch(*week0, WeekCell(0), false, show0, "week0");
  ASSERT_FALSE(output.empty());
  auto store = DumpedStore(output);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(store.count("PromoAnimation"), 0u) << "a skipped show is not counted as watched";
  EXPECT_EQ(output.find("no quick view"), std::string::npos);
  const std::optional<ObjectDump> week1 = Board(output, "week1");
  ASSERT_TRUE(week1);
  const int match = FirstOf(*week1, "UIMatchSegment");
  const int mic = FirstOf(*week1, "UIMicSpotSegment");
  ASSERT_EQ(match, 0) << "week 1 opens with a singles match";
  ASSERT_EQ(mic, 1) << "and its mic spot follows";

  // The match in the ring: the camera widens as an attack is followed; then the mic spot's stage,
  // its first speaker lit at his turn; then the three-way's view to its winner.
  const std::string show1 =
      std::string("tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active ") + CONTROLS + "Skip\n" +
      "assert-text " + CONTROLS + "QuickSim/Label Quick Sim Off\nadvance 7\nscreenshot " +
      Shot("quick_view_followed") + "\ntap " + CONTROLS + "SkipSegment\nwait-until active " + staging +
      " 10\nadvance 3.4\nscreenshot " + Shot("quick_view_mic_turn") + "\ntap " + CONTROLS +
      "SkipSegment\nwait-until active 1:Arena/QuickViews/Sim1(Clone) 10\nadvance 3.7\nscreenshot " +
      Shot("quick_view_three_way") + "\ntap " + CONTROLS + "Skip\nadvance 1.5\nassert-screen ShowResults\n" +
      "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\ndump-store\n";
  output = Watch(*week1, WeekCell(1), true, show1, "week1");
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  EXPECT_EQ(Shows(store).size(), 2u);
  EXPECT_EQ(Int(store, "PromoShow"), 2) << "one commit a show";
  EXPECT_EQ(output.find("sent no report"), std::string::npos) << "no segment waited for the watchdog";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"quick_view_mic_spot", "quick_view_skit_close_up", "quick_view_skit_bounce",
                           "quick_view_followed", "quick_view_mic_turn", "quick_view_three_way"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
