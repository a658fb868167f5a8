// Trading with a rival end to end: the game run headless against its own tuvex-server, signed
// in. A career set up by taps plays its first week; from the calendar, entered by CONTINUE, News
// and a rival's logo lead to the rival's title page and, one page back, its Manage page, whose
// trade buttons a played show has opened; Acquire lists the rival's wrestlers (none of them the
// player's to buy back yet), and Ship Out lists the player's own, where a new federation's roster,
// at its floor of active men and ladies, lets nobody go. Each stop is screenshotted and checked
// against its reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* NEWS = "Canvas/SafeArea/News/";
constexpr const char* HIRE = "Canvas/SafeArea/RosterList/";
constexpr const char* SELL = "Canvas/SafeArea/RosterSellList/";

class RivalTradingEndToEndTest : public PlayedMonthFixture {
 protected:
  RivalTradingEndToEndTest() : PlayedMonthFixture("G:6161", "61") {}

  // From the calendar: News, the first rival's logo (its first title page), then one page back to
  // its Manage page.
  static std::string OpenManage() {
    return "tap " + std::string(CALENDAR) + "News\nframes 2\nassert-screen News\nadvance 1\n"
           "tap " + std::string(NEWS) + "Fed1\nframes 2\nassert-text-contains " + NEWS + "Page/Header WORLD\n"
           "tap " + NEWS + "Previous\nframes 1\nassert-text " + NEWS + "Title Manage\n";
  }
  void ExpectLike(const std::string& name) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    ExpectLikeReference(home.Path() / (name + ".png"), SCREENS_DIR / ("ref_" + name + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
  }
};

TEST_F(RivalTradingEndToEndTest, TheManagePageOpensTheRivalsListsByTaps) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::string page = std::string(NEWS) + "Page/";
  const std::string trade =
      OpenManage() + "assert-text-contains " + page + "Trade/ListLabel Acquire wrestlers from \n"
      "assert-text-contains " + page + "Send/RosterLabel 50 Wrestlers</color> required to use!\n"
      "assert-active " + page + "Results/Show\nscreenshot " + Shot("rival_manage") + "\n"
      // Acquire: the rival's wrestlers, the first of them not the player's, so no offer.
      "tap " + page + "Trade/Acquire\nframes 2\nassert-screen RosterList\nadvance 1\n"
      "assert-active \"" + HIRE + "List/Viewport/Content/Cell 0\"\n"
      "assert-inactive \"" + HIRE + "List/Viewport/Content/Cell 0/Action\"\n"
      "screenshot " + Shot("rival_acquire") + "\n"
      "tap " + HIRE + "Back\nframes 2\nassert-screen News\nadvance 1\n" + "tap " + NEWS + "Fed1\nframes 2\n"
      "tap " + NEWS + "Previous\nframes 1\nassert-text " + NEWS + "Title Manage\n"
      // Ship Out: the player's own; a new federation has no wrestler to spare.
      "tap " + page + "Trade/ShipOut\nframes 2\nassert-screen RosterSellList\nadvance 1\n"
      "assert-text \"" + SELL + "List/Viewport/Content/Cell 0/Action/Label\" Ship Out\n"
      "screenshot " + Shot("rival_ship_out") + "\n"
      "tap \"" + SELL + "List/Viewport/Content/Cell 0/Action\"\nframes 2\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message Your fed must have at least 16 Active Men and 7 "
      "Active Ladies!\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\nframes 2\nassert-inactive " + SELL + "Offer\n"
      "tap " + SELL + "Back\nframes 2\nassert-screen News\n"
      "tap " + NEWS + "Back\nframes 2\nassert-screen MainCalendar\n";
  ASSERT_FALSE(PlayShow(*board, WeekCell(0), false, trade, "week0", 0).empty());

  for (const char* name : {"rival_manage", "rival_acquire", "rival_ship_out"}) ExpectLike(name);
}

}  // namespace
}  // namespace tuvex::test
