// The segment reroll end to end, the game executable against its own tuvex-server: a new game set
// up by taps books week 0, plays it with "SkipShow", and on its results screen rerolls the first
// segment (confirmed, the stand-in ad's countdown run and closed), switches between the two
// results and keeps the new one. After a restart the stored cash and the stored show agree with
// the kept result. The choice, a tag match panel and a skit panel are checked against references
// in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "results/UISegmentReroll.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* RESULTS = "Canvas/SafeArea/ShowResults";
constexpr const char* LIST = "Canvas/SafeArea/ShowResults/Results/Viewport/Content/";

class ResultRerollTest : public PlayedMonthFixture {
 protected:
  ResultRerollTest() : PlayedMonthFixture("G:4444", "44") {}

  static std::string Box(int segment) { return std::string(LIST) + "Segment" + std::to_string(segment) + "/RerollBox/"; }
};

TEST_F(ResultRerollTest, ARerolledMatchIsKeptAndTheStoredShowAndCashAgreeAfterARestart) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::string box = Box(0);
  const std::string atResults =
      "drag " + std::string(RESULTS) + "/Results 0 1150 1\nadvance 1\nassert-active " + box + "Reroll/RerollButton\ntap " + box +
      "Reroll/RerollButton\nframes 1\n"
      "assert-text-contains " + RESULTS + "/VerifyTextFast(Clone)/Box/Message Watch Ad to Reroll now?\n"
      "tap " + RESULTS + "/VerifyTextFast(Clone)/Box/Yes\nframes 3\nassert-active RewardedAd\n"
      "advance 5.5\ntap RewardedAd/Panel/Close\nframes 2\n"
      "advance 2.5\nassert-active " + box + "Select\nassert-active " + box + "Preroll\n"
      "screenshot " + Shot("reroll_choice") + "\n"
      "tap " + box + "Preroll\nframes 2\ntap " + box + "Preroll\nframes 2\n"
      "tap " + box + "Select\nframes 2\nassert-inactive " + box + "Select\n"
      "drag " + RESULTS + "/Results 0 900 1\nadvance 1\nscreenshot " + Shot("reroll_tag_panel") + "\n"
      "drag " + RESULTS + "/Results 0 900 1\nadvance 1\nscreenshot " + Shot("reroll_skit_panel") + "\n";
  output = PlayShow(*board, WeekCell(0), false, "dump-store\n", "week0", 0, false, atResults, "dump-store CryptoCash\n");
  ASSERT_FALSE(output.empty());
  // The first cash line is the one dumped on the booked board, before the show was played.
  const std::size_t first = output.find("\nCryptoCash ");
  ASSERT_NE(first, std::string::npos);
  const auto before = DumpedStore(output.substr(first, output.find('\n', first + 1) - first));
  const auto after = DumpedStore(output);
  const std::optional<int32_t> cashBefore = Cash(before);
  const std::optional<int32_t> cashAfter = Cash(after);
  ASSERT_TRUE(cashBefore && cashAfter);
  const ShowList shows = Shows(after);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_EQ(*cashAfter, *cashBefore + shows[0]->showEarnings + shows[0]->xfactorEarnings)
      << "the cash holds exactly the kept result's earnings";

  // A restart reads the same career back.
  output = RunGame(Continue(true) + "dump-store\n", "restart");
  ASSERT_FALSE(output.empty());
  const auto restarted = DumpedStore(output);
  EXPECT_EQ(Cash(restarted), cashAfter);
  const ShowList again = Shows(restarted);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]->showEarnings, shows[0]->showEarnings);
  EXPECT_FLOAT_EQ(again[0]->segments[0].segmentRating, shows[0]->segments[0].segmentRating);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"reroll_choice", "reroll_tag_panel", "reroll_skit_panel"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
