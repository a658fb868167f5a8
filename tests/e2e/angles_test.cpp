// The month's angles end to end: the game run headless against its own tuvex-server. A career
// set up by taps enters the calendar by CONTINUE, chooses January's pay-per-view, and the first
// week's cell opens the angles. A tag team is picked into slot 1 from the card list, the carousel
// is dragged to slot 2, which is unlocked for $2k and made a blood feud, and applying returns to
// the calendar with the month's angles done and the angle card in the collection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/card_picking.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/stored_career.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CALENDAR = "Canvas/SafeArea/MainCalendar/";
constexpr const char* ANGLES = "Canvas/SafeArea/Angles/";

std::string Cell(int i) { return std::string(CALENDAR) + "Weeks/Week" + std::to_string(i) + "/"; }
std::string Slot(int i) { return std::string(ANGLES) + "Angles/Viewport/Content/Angle" + std::to_string(i) + "/"; }

class AnglesEndToEndTest : public ::testing::Test {
 protected:
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", "53"});
  }
  std::string Shot(const std::string& name) const { return (home.Path() / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(AnglesEndToEndTest, ATagTeamAndAnUnlockedFeudAreAppliedAsTheMonthsAngles) {
  ASSERT_TRUE(server.Up());
  StorePastTutorial(home.Path() / "game", server);
  const ChildResult first =
      RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
                  "assert-store GameMode 1\nwait-until net-idle 20\n",
              "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "advance 1\n"
      "assert-screen MainCalendar\n"
      "assert-player Cash 20000\n"
      "tap " + Cell(3) + "Button\n"
      "advance 1\n"
      "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\n"
      "assert-screen ShowPreview\n"
      "advance 1\n"
      "tap Canvas/SafeArea/ShowPreview/Select\n"
      "assert-screen MainCalendar\n"
      "advance 1\n"
      "tap " + Cell(0) + "Button\n"
      "assert-screen Angles\n"
      "advance 1\n"
      "assert-text " + std::string(ANGLES) + "Page 1/3\n"
      "assert-text " + std::string(ANGLES) + "Apply/Label Proceed!\n"
      // Slot 1: a tag team of two wrestlers from the card list.
      "tap " + Slot(1) + "Selection/TagTeam\n"
      "frames 2\n"
      "assert-active " + Slot(1) + "Tags\n"
      "tap " + Slot(1) + "Tags/Head1\n"
      "frames 2\n"
      "assert-screen CardView\n" +
      CardPicking::PickListed(0) +
      "assert-screen Angles\n"
      "tap " + Slot(1) + "Tags/Head2\n"
      "frames 2\n"
      "assert-screen CardView\n" +
      CardPicking::PickListed(0) +
      "assert-screen Angles\n"
      "advance 1\n"
      "screenshot " + Shot("angles_tag") + "\n"
      // Slot 2: dragged to the centre, unlocked, a blood feud.
      "drag " + std::string(ANGLES) + "Angles/Viewport/Content/Angle1 -700 0 1.5\n"
      "advance 1.5\n"
      "assert-text " + std::string(ANGLES) + "Page 2/3\n"
      "assert-text " + std::string(ANGLES) + "Price $ 2k\n"
      "tap " + Slot(2) + "Selection/BloodFeud\n"
      "advance 0.5\n"
      "assert-text-contains " + std::string(ANGLES) + "VerifyText(Clone)/Box/Message unlock this Angle card\n"
      "screenshot " + Shot("angles_unlock") + "\n"
      "tap " + std::string(ANGLES) + "VerifyText(Clone)/Box/Yes\n"
      "advance 1.5\n"
      "assert-player Cash 18000\n"
      "assert-store slot2Paid true\n"
      "assert-active " + Slot(2) + "Feuds\n"
      "tap " + Slot(2) + "Feuds/Head1\n"
      "frames 2\n" +
      CardPicking::PickListed(0) +
      "tap " + Slot(2) + "Feuds/Head2\n"
      "frames 2\n" +
      CardPicking::PickListed(0) +
      "assert-screen Angles\n"
      "tap " + std::string(ANGLES) + "Apply\n"
      "frames 2\n"
      "assert-text-contains " + std::string(ANGLES) + "VerifyTextFast(Clone)/Box/Message Apply these Angles for JANUARY\n"
      "tap " + std::string(ANGLES) + "VerifyTextFast(Clone)/Box/Yes\n"
      "frames 2\n"
      "assert-screen MainCalendar\n"
      "assert-store IsAngle true\n"
      "assert-store slot2Paid false\n"
      "assert-store PromoAngles 1\n"
      "assert-owned 100000 100001\n"
      "wait-until net-idle 20\n";
  const ChildResult second = RunGame(script, "second");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"angles_tag", "angles_unlock"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

// December's last week from a stored career: a career set up by taps is given eleven months and
// three weeks of finished shows, December's pay-per-view and its angles, as playing them would
// leave it; CONTINUE enters it, the week's cell shows the year's pop-up and opens the awards, the
// three bonuses are picked from the card list, and confirming goes back to the calendar with the
// year's winners recorded; the cell then opens the show's board.
TEST_F(AnglesEndToEndTest, DecembersLastWeekHandsOutTheAwardsThenOpensTheBoard) {
  ASSERT_TRUE(server.Up());
  platform::Settings::Override("cipher.key", server.Key());
  platform::Settings::Override("cipher.iv", server.Iv());
  Helper::ReloadCipherSettings();
  StorePastTutorial(home.Path() / "game", server);
  const ChildResult first =
      RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
                  "wait-until net-idle 20\n",
              "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ChangeStoredCareer(home.Path() / "game/store.sqlite", [](PlayerController& player) {
    auto& shows = player.MyShows();
    while (shows.size() < 47) {
      auto show = std::make_shared<Show>();
      show->id = static_cast<int32_t>(shows.size());
      show->showFinished = true;
      Segment talk;
      talk.segmentType = Segment::SegmentType::MIC_SPOT;
      show->segments = {talk};
      shows.push_back(show);
    }
    player.SaveMyShows();
    for (int32_t m = 0; m < 12; ++m)
      if (Month* month = player.Calendar().GetMonth(player.Year(), m)) month->showTypeID = 0;
    player.SaveMyCalendar();
    platform::KeyValueStore::Instance().SetInt("Month", 11);
    platform::KeyValueStore::Instance().SetBool("IsAngle", true);
  });
  const std::string awards = "Canvas/SafeArea/Awards/";
  const std::string row = awards + "Awards/Viewport/Content/Award";
  std::string script =
      "frames 1\nwait-until active Canvas/SafeArea/Main 60\nadvance 1.5\ntap Canvas/SafeArea/Main/Continue\n"
      "advance 1\nassert-screen MainCalendar\nassert-text " + std::string(CALENDAR) + "Month DECEMBER\n"
      "tap " + std::string(CALENDAR) + "Reminder/Box/Close\nframes 2\n"
      "tap " + Cell(3) + "Button\nadvance 1\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message It's the final week of December.\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\nframes 2\nassert-screen Awards\nadvance 1\n"
      "screenshot " + Shot("awards") + "\n";
  // Nobody won a tag match: award 2 took award 1's proposal, so award 1 is chosen by hand; the
  // card chosen is award 2's holder, which empties award 2 in turn, chosen by hand too.
  for (const auto& [k, column] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}})
    script += "tap " + row + std::to_string(k) + "/Pick\nframes 2\n" + BookingRoad::PickCard(column) +
              "assert-screen Awards\nadvance 0.5\n";
  // The three bonuses, each from the card list; the rows sit below the awards, and the screen
  // comes back from the card list scrolled to its top, so the list is scrolled down each time.
  for (int k = 6; k < 9; ++k)
    script += "drag " + awards + "Awards 0 2000 1\nadvance 1\ntap " + row + std::to_string(k) + "/Pick\nframes 2\n" + BookingRoad::PickCard(0) +
              "assert-screen Awards\nadvance 0.5\n";
  script += "tap " + awards + "Confirm\nframes 2\nassert-screen MainCalendar\nadvance 1\n"
            "tap " + Cell(3) + "Button\nadvance 1\nassert-screen ShowSetup\nwait-until net-idle 20\n"
            "dump-store MyAwards\n";
  const ChildResult second = RunGame(script, "december");
  ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 4000);
  EXPECT_NE(second.output.find("MyAwards"), std::string::npos) << "the year's winners are stored";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  ExpectLikeReference(Shot("awards"), SCREENS_DIR / "ref_awards.png", update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
