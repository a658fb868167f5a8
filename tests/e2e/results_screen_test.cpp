// The results screen end to end, headless with the software renderer: a new game books week 0
// by taps, starts it with "SkipShow", and reads the results screen's header and breakdown, scrolls
// its column and closes it. Each picture is checked against its reference in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "booking/UIShowSetup.h"
#include "calendar/CalendarScreens.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIScrollView.h"
#include "results/ResultsEarnings.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "shell/ScreenType.h"
#include "shell/shell_fixture.h"
#include "support/pixels.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* WEEK0 = "Canvas/SafeArea/MainCalendar/Weeks/Week0/Button";

class ResultsScreenTest : public ShowBookingFixture {
 protected:
  void BeforeScene(MainScene& s) override {
    ShowBookingFixture::BeforeScene(s);
    CalendarScreens::Register(s.Screens());
    ResultsScreens::Register(s.Screens());
  }

  static UIResult* Results() { return UIResult::Instance(); }
};

TEST_F(ResultsScreenTest, AShowPlayedFromANewGameShowsWhatItEarnedAndClosesToTheCalendar) {
  TempDir dir;
  const std::string out = dir.Path().string();
  ASSERT_EQ(Run("frames 2\nopen-screen Main\ntap Canvas/SafeArea/Main/NewGame\n"), 0) << output.str();
  player->Start();
  player->Init();
  player->SetFederation(0);
  player->SetCommissioner(0);
  std::set<std::string> names;
  int added = 0;
  for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
    if (added == 24) break;
    if (!names.insert(card->name).second) continue;
    player->AddCard(card, true);
    ++added;
  }
  const DataLoader& loader = DataLoader::Instance();
  ASSERT_NE(loader.matches.Find(UIShowSetup::STANDARD_MATCH), nullptr);
  player->AddCard(*loader.matches.Find(UIShowSetup::STANDARD_MATCH), true);
  ASSERT_NE(loader.micSpots.Find(297), nullptr);
  player->AddCard(*loader.micSpots.Find(297), true);
  player->SetChampOneType(Segment::TitleMatchType::WORLD);
  player->SetChampTwoType(Segment::TitleMatchType::TAG);
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  platform::KeyValueStore::Instance().SetBool("IsAngle", true);
  ASSERT_EQ(Run("open-screen Main\ntap Canvas/SafeArea/Main/Continue\nassert-screen MainCalendar\n"
                "tap " +
                std::string(WEEK0) +
                "\nframes 1\n"
                "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\nassert-screen ShowPreview\n"
                "tap Canvas/SafeArea/ShowPreview/Select\nassert-screen MainCalendar\n"
                "tap " +
                std::string(WEEK0) + "\nassert-screen ShowSetup\n"),
            0)
      << output.str();
  BookEverySegmentByTaps();
  platform::KeyValueStore::Instance().SetBool("SkipShow", true);
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\nadvance 1\nscreenshot " + out +
                "/results_header.png\n"),
            0)
      << output.str();

  UIResult* screen = Results();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->showData);
  const Show& show = *screen->showData;
  EXPECT_EQ(screen->totaldrawResult.Get()->Text(), ResultsEarnings::DrawText(show.totalDraw));
  EXPECT_EQ(screen->attendanceResult.Get()->Text(), ResultsEarnings::AttendanceText(show.showAttendance));
  EXPECT_EQ(screen->totalEarnings.Get()->Text(), ResultsEarnings::TotalText(show.showEarnings, show.xfactorEarnings));
  EXPECT_EQ(screen->ticketResult.Get()->Text(), "$ " + std::to_string(show.ticketCost));
  EXPECT_EQ(screen->multRating.Get()->Text(), ResultsEarnings::MultiplierText(show.GetMultRating()));
  EXPECT_FLOAT_EQ(screen->ratingsValue.Get()->FillAmount(), show.GetStarRating());
  EXPECT_EQ(screen->dudValue.Get()->ActiveSelf(), show.GetStarRating() == 0);

  // The column scrolls down to the star bar.
  screen->resultScroll.Get()->SetVerticalNormalizedPosition(0);
  ASSERT_EQ(Run("advance 0.5\nscreenshot " + out + "/results_scrolled.png\n"), 0) << output.str();

  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nadvance 1\n"), 0) << output.str();
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  EXPECT_FALSE(UIResult::isFromBattle);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"results_header", "results_scrolled"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
