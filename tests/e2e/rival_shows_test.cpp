// The rivals' weekly shows end to end: the game run headless against its own tuvex-server,
// signed in. A career set up by taps plays its first week; its stored career then waits for the
// monthly Power as a committed pay-per-view leaves it (the claim flag, 7 Power, a declined offer)
// before CONTINUE enters it. From the calendar, News, a rival and its Manage page lead to the
// rival's results, which list the week's show and pay the Power once; ZEV's results button lists
// ZEV's show; a restart lists the same cached show. Each stop is screenshotted and checked
// against its reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "data/util/Helper.h"
#include "platform/system/KeyValueStore.h"
#include "player/SavedValue.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* NEWS = "Canvas/SafeArea/News/";
constexpr const char* RESULTS = "Canvas/SafeArea/FedResults/";
using DeclinedRecord = SavedValue<"DeclinedMap", std::map<int32_t, bool>>;

class RivalShowsEndToEndTest : public PlayedMonthFixture {
 protected:
  RivalShowsEndToEndTest() : PlayedMonthFixture("G:6262", "62") {}

  static std::string OpenManage() {
    return "tap " + std::string(CALENDAR) + "News\nframes 2\nassert-screen News\nadvance 1\n"
           "tap " + std::string(NEWS) + "Fed1\nframes 2\n"
           "tap " + NEWS + "Previous\nframes 1\nassert-text " + NEWS + "Title Manage\n";
  }
  static std::string Page() { return std::string(NEWS) + "Page/"; }
  // The rival's results from its Manage page, back to News, and News back to the calendar.
  std::string RivalResults(const std::string& shot) const {
    return OpenManage() + "tap " + Page() + "Results/Show\nframes 2\nassert-screen FedResults\nadvance 1\n"
           "assert-text " + RESULTS + "Title WEEK 1 RESULTS\n" +
           "assert-active " + RESULTS + "Results/Viewport/Content\n" +
           (shot.empty() ? "" : "screenshot " + Shot(shot) + "\n") + "advance 2\n"
           "tap " + RESULTS + "Back\nframes 2\nassert-screen News\n"
           "tap " + NEWS + "Back\nframes 2\nassert-screen MainCalendar\n";
  }
  void ExpectLike(const std::string& name) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    ExpectLikeReference(home.Path() / (name + ".png"), SCREENS_DIR / ("ref_" + name + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
  }
};

TEST_F(RivalShowsEndToEndTest, RivalResultsListTheWeeksShowAndPayTheMonthlyPowerOnce) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  ASSERT_FALSE(PlayShow(*board, WeekCell(0), false, "", "week0", 0).empty());

  ChangeStoredCareer(home.Path() / "game" / "store.sqlite", [](PlayerController& player) {
    player.SetPower(7);
    platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    store.SetBool("CanRedeemPower", true);
    DeclinedRecord declined;
    declined.value = {{1, true}};
    store.SetString("Fed1FailCards", Helper::Serialize(declined));
  });

  // First visit pays and flies the pips; the second lists the same show and pays nothing.
  const std::string claim = OpenManage() + "tap " + Page() + "Results/Show\nframes 2\nassert-screen FedResults\n"
                            "frames 3\nscreenshot " + Shot("rival_results_claim") + "\nadvance 2\n"
                            "dump-store\n"
                            "tap " + RESULTS + "Back\nframes 2\nassert-screen News\n"
                            "tap " + NEWS + "Back\nframes 2\nassert-screen MainCalendar\n" +
                            RivalResults("rival_results") + "dump-store\n" + OpenManage() + "tap " + Page() +
                            "Send/ZevResults\nframes 2\nassert-screen FedResults\nadvance 1\n"
                            "assert-text " + RESULTS + "Title WEEK 1 RESULTS\n"
                            "screenshot " + Shot("zev_results") + "\ndump-store\n";
  output = RunGame(Continue(true) + claim, "claim");
  ASSERT_FALSE(output.empty());
  const auto store = DumpedStore(output);
  const int power = Int(store, "Influence");
  EXPECT_TRUE(power == 9 || power == 10) << power;
  EXPECT_EQ(store.count("CanRedeemPower") ? store.at("CanRedeemPower") : "", "false");
  ASSERT_TRUE(store.count("Fed1FailCards"));
  const auto declined = Helper::Deserialize<DeclinedRecord>(store.at("Fed1FailCards"));
  ASSERT_TRUE(declined);
  EXPECT_TRUE(declined->value.empty()) << "the declined price is back to base";
  ASSERT_TRUE(store.count("SavedShow1"));
  ASSERT_TRUE(store.count("SavedShow4"));
  EXPECT_NE(store.at("SavedShow1"), store.at("SavedShow4"));
  const std::string show = store.at("SavedShow1");

  // A restart lists the same cached show, and pays nothing more.
  output = RunGame(Continue(true) + RivalResults("") + "dump-store\n", "restart");
  ASSERT_FALSE(output.empty());
  const auto again = DumpedStore(output);
  EXPECT_EQ(again.at("SavedShow1"), show);
  EXPECT_EQ(Int(again, "Influence"), power);
  EXPECT_EQ(StoredField("Power"), std::to_string(power)) << "the server's record holds the Power";

  for (const char* name : {"rival_results_claim", "rival_results", "zev_results"}) ExpectLike(name);
}

}  // namespace
}  // namespace tuvex::test
