// Every show counts, end to end. The game executable from a new game set up by taps: each week
// of a month booked on the board by taps and played straight to the results ("SkipShow"), whose
// commit pays and records it; the month's last show turns the month and its closing shows the
// month panel over the calendar. The next month's first show is watched: Start, the ring's SKIP,
// one commit. A second run reads it all back, and the server holds the uploaded cash. The month
// panel's and the year pop-up's pictures come from careers stored at May's and December's last
// week, entered by CONTINUE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "results/UIResult.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

// The game executable from a new game: each week of the month booked on the board by taps and
// played straight to its results ("SkipShow"), whose commit pays it and counts it; the month's
// pay-per-view turns the month; the next month's pay-per-view chosen, its angles, and its week 0
// watched with "SkipShow" off: Start, the ring's SKIP, one commit. A second run of the game on
// the same data folder reads it all back, and the server holds the uploaded cash.
class EveryShowCountsGameTest : public PlayedMonthFixture {
 protected:
  EveryShowCountsGameTest() : PlayedMonthFixture("G:3535", "35") {}

  // The path of the pay-per-view choice's option that the run dumped, after skip others: the
  // types still offered, but 12 and 15, which ask for more wrestlers than a new roster holds.
  static std::string PayPerViewOption(const std::string& output, int skip) {
    const std::vector<ObjectDump> choices = ObjectDump::All(output, "Canvas/SafeArea/AddP4V(Clone)");
    if (choices.empty()) return "";
    const ObjectDump& choice = choices.back();
    const int content = choice.Find("Box/List/Viewport/Content");
    if (content < 0) return "";
    for (const int row : choice.ActiveChildren(content)) {
      const std::string& name = choice.Name(row);
      if (name.rfind("Option", 0) == 0 && name != "Option12" && name != "Option15" && skip-- == 0)
        return choice.Path(row);
    }
    return "";
  }
};

TEST_F(EveryShowCountsGameTest, AMonthOfShowsIsCommittedWeekByWeekAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + "dump-store\n" + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  std::map<std::string, std::string> store = DumpedStore(output);

  for (int week = 0; week < 4; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    const std::string name = "week" + std::to_string(week);
    const std::optional<ObjectDump> board = Board(output, name);
    ASSERT_TRUE(board);
    const std::optional<int32_t> cash = Cash(store);
    ASSERT_TRUE(cash);
    // The store as the commit left it, read before anything else runs; then the next board.
    // After the pay-per-view, the month's panel stands over the next month's calendar.
    const std::string after =
        "dump-store\n" + (week < 3 ? DumpBoard(WeekCell(week + 1))
                                   : "assert-active Canvas/SafeArea/MonthReward\n"
                                     "assert-text Canvas/SafeArea/MonthReward/Box/Progress/ProgressLabel 1/12\n"
                                     "tap Canvas/SafeArea/MonthReward/Box/Close\nframes 2\n"
                                     "assert-inactive Canvas/SafeArea/MonthReward\nwait-until net-idle 20\n");
    output = PlayShow(*board, WeekCell(week), week > 0, after, name, week % 3);
    ASSERT_FALSE(output.empty());
    store = DumpedStore(output);
    const ShowList shows = Shows(store);
    ASSERT_EQ(shows.size(), static_cast<std::size_t>(week + 1));
    const std::shared_ptr<Show>& show = shows.back();
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->showFinished);
    EXPECT_EQ(Cash(store), std::max<int64_t>(0, *cash + show->showEarnings + show->xfactorEarnings));
    EXPECT_EQ(Int(store, "RateUs"), week + 1);
    EXPECT_EQ(Int(store, "PromoShow"), week + 1);
    EXPECT_EQ(Autofill(store).size(), static_cast<std::size_t>(week + 1));
  }
  EXPECT_EQ(Int(store, "Month"), 1) << "the pay-per-view turned the month";

  // The next month's pay-per-view chosen
  // (the first type it still offers with a roster this size), and its first cell opens the angles.
  output =
      RunGame(Continue(true) + "assert-text " + std::string(CALENDAR) + "Month FEBRUARY\ntap " + WeekCell(3) +
                  "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\ndump-tree Canvas/SafeArea/AddP4V(Clone)\n",
              "month1-choice");
  ASSERT_FALSE(output.empty());
  const std::string option = PayPerViewOption(output, 0);
  ASSERT_FALSE(option.empty()) << "no pay-per-view offered";
  output = RunGame(Continue(true) + "tap " + WeekCell(3) + "\nadvance 1\ntap " + option +
                       "\nassert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
                       "assert-screen MainCalendar\nadvance 1\ntap " +
                       WeekCell(0) + "\nassert-screen Angles\nback\nframes 2\nassert-screen MainCalendar\n" +
                       SwitchSkipShow(false),
                   "month1-angles");
  ASSERT_FALSE(output.empty());

  // Week 0 of the new month, watched: Start, the ring's SKIP, one commit.
  output = RunGame(Continue(true) + NoAnglesChosen() + "dump-store\n" + DumpBoard(WeekCell(0)), "month1-board");
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  const std::optional<int32_t> cash = Cash(store);
  ASSERT_TRUE(cash);
  ASSERT_EQ(Shows(store).size(), 5u);
  const std::optional<ObjectDump> board = Board(output, "month1");
  ASSERT_TRUE(board);
  output = PlayShow(*board, WeekCell(0), true, "dump-store\nwait-until net-idle 20\n", "month1-week0", 1, true);
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 5u);
  ASSERT_TRUE(shows[4]);
  EXPECT_TRUE(shows[4]->showFinished);
  const int64_t kept = std::max<int64_t>(0, *cash + shows[4]->showEarnings + shows[4]->xfactorEarnings);
  EXPECT_EQ(Cash(store), kept);
  EXPECT_EQ(Int(store, "RateUs"), 5) << "one commit for the watched show";
  EXPECT_EQ(Int(store, "PromoShow"), 5);

  // A restart keeps all: a second run entered by CONTINUE sees the same cash, shows and month.
  output = RunGame(Continue(true) + "assert-player Cash " + std::to_string(kept) +
                       "\nassert-store Month 1\n"
                       "assert-store PromoShow 5\nassert-text " +
                       CALENDAR +
                       "Month FEBRUARY\n"
                       "assert-active " +
                       CALENDAR + "Weeks/Week0/Button/Face/Earnings\n",
                   "restart");
  ASSERT_FALSE(output.empty());
  // Signed in, the commit uploaded the save: the server holds the new cash.
  EXPECT_EQ(Helper::Decrypt(StoredField("Cash")), std::to_string(kept));
}

// A career stored at the last week of May and of December, entered by CONTINUE: the month's
// pay-per-view chosen on its preview, booked on the board by taps and played straight to its
// results; closing them shows the month panel over the calendar, or the year's pop-up with its
// gifts. The first run of the data folder sets the career up by taps; before each CONTINUE the
// store is given the months before as played, through the player state's own savers.
class MonthEndGameTest : public EveryShowCountsGameTest {
 protected:
  // The months before `month` played (their shows finished) and, in December, the year's awards
  // already given, as the awards screen leaves them.
  void StoreMonthsPlayed(int32_t month) {
    auto previous =
        platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(home.Path() / "game/store.sqlite"));
    DataLoader::Instance().LoadCatalogue();
    {
      PlayerController player;
      player.Start();
      player.Init();
      player.SetMonth(month);
      ShowList& shows = player.MyShows();
      shows.clear();
      for (int32_t i = 0; i < month * 4 + 3; ++i) {
        auto played = std::make_shared<Show>();
        played->id = i;
        played->showFinished = true;
        played->venueCard = Show::STANDARD_VENUE;
        shows.push_back(played);
      }
      player.SaveMyShows();
      if (month == 11) player.SetAwards({});
    }
    platform::KeyValueStore::SwapInstance(std::move(previous));
  }
};

TEST_F(MonthEndGameTest, TheMonthPanelAndTheYearPopUpAsTheyLook) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  struct Case {
    int32_t month;
    const char* shot;
    const char* shown;
    int skip;           // offered pay-per-views passed over: the new roster books every segment of the one taken
    std::string after;  // checks on what the closing shows, then its close
  };
  const std::vector<Case> cases{
      {4, "month_panel", "Canvas/SafeArea/MonthReward", 1,
       "assert-text Canvas/SafeArea/MonthReward/Box/Progress/ProgressLabel 5/12\nassert-store Month 5\n"
       "tap Canvas/SafeArea/MonthReward/Box/Close\nframes 2\nassert-inactive Canvas/SafeArea/MonthReward\n"},
      {11, "year_popup", "Canvas/SafeArea/PopUp", 2,
       "assert-text Canvas/SafeArea/PopUp/Box/Message " + std::string(UIResult::TOKEN_GIFT) +
           "\nassert-store Month 0\nassert-store Year 1\nassert-owned 252 697\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    StoreMonthsPlayed(c.month);
    // The stored career's calendar, with the federation overview that the first showing offers
    // once a show is played; the month's last cell asks for its pay-per-view.
    std::string output = RunGame(Continue(true) + "tap " + WeekCell(3) +
                                     "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"
                                     "dump-tree Canvas/SafeArea/AddP4V(Clone)\n",
                                 std::string(c.shot) + "-choice");
    ASSERT_FALSE(output.empty());
    const std::string option = PayPerViewOption(output, c.skip);
    ASSERT_FALSE(option.empty()) << "no pay-per-view offered";
    output = RunGame(Continue(true) + "tap " + WeekCell(3) + "\nadvance 1\ntap " + option +
                         "\nassert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
                         "assert-screen MainCalendar\nadvance 1\n" +
                         DumpBoard(WeekCell(3)),
                     std::string(c.shot) + "-board");
    ASSERT_FALSE(output.empty());
    const std::optional<ObjectDump> board = Board(output, c.shot);
    ASSERT_TRUE(board);
    const std::string shown =
        "advance 0.5\nassert-active " + std::string(c.shown) + "\nscreenshot " + Shot(c.shot) + "\n" + c.after;
    ASSERT_FALSE(PlayShow(*board, WeekCell(3), true, shown, c.shot, 0).empty());
    ExpectLikeReference(Shot(c.shot),
                        fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens" / ("ref_" + std::string(c.shot) + ".png"),
                        std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
  }
}

}  // namespace
}  // namespace tuvex::test
