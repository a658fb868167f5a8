// The News screen end to end: the game run headless against its own tuvex-server. A career set
// up by taps plays its first week; from the calendar, entered by CONTINUE, the News button opens
// the World title page with its holder and the contenders the week's results ranked; next and
// previous step over the pages that have nothing to say; a rival's logo draws the rival world,
// whose holders the store keeps and a restart shows again; the menu's SUPPORT still copies the
// support panel over the menu. Each stop is screenshotted and checked against its reference.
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

class NewsEndToEndTest : public PlayedMonthFixture {
 protected:
  NewsEndToEndTest() : PlayedMonthFixture("G:6060", "60") {}

  static std::string OpenNews() {
    return "tap " + std::string(CALENDAR) + "News\nframes 2\nassert-screen News\nadvance 1\n";
  }
  void ExpectLike(const std::string& name) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    ExpectLikeReference(home.Path() / (name + ".png"), SCREENS_DIR / ("ref_" + name + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
  }
};

TEST_F(NewsEndToEndTest, TheCalendarsNewsButtonPagesThroughTheFederationsByTaps) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::string page = std::string(NEWS) + "Page/";
  const std::string news =
      OpenNews() + "assert-text-contains " + page + "Header WORLD\nassert-text " + page +
      "Pages 1/6\nassert-active " + page + "Heads/Head1\nassert-active " + page +
      "Contenders/Row0\nassert-text-contains " + page + "Contenders/Row0 1.</color>\nscreenshot " +
      Shot("news_title") + "\n"
      // Next steps to the TV page; previous goes back to the World page.
      "tap " + NEWS + "Next\nframes 1\nassert-text " + page + "Pages 2/6\n"
      "tap " + NEWS + "Previous\nframes 1\nassert-text " + page + "Pages 1/6\n"
      // Before the World page lies the last page with content: previous wraps round to it, the
      // injury report of the week's hurt wrestler.
      "tap " + NEWS + "Previous\nframes 1\nassert-text-contains " + page + "Header Injury Report!\nscreenshot " +
      Shot("news_last") + "\n"
      "assert-store-missing FedChams0\n"
      "tap " + NEWS + "Fed1\nframes 2\nassert-active " + page.substr(0, page.size() - 1) + "\n"
      "assert-active " + NEWS + "Tint\nscreenshot " + Shot("news_rival") + "\n"
      "dump-store FedChams\n"
      "tap " + NEWS + "Back\nframes 2\nassert-screen MainCalendar\n";
  output = PlayShow(*board, WeekCell(0), false, news, "week0", 0);
  ASSERT_FALSE(output.empty());
  const auto first = DumpedStore(output);
  ASSERT_TRUE(first.count("FedChams0")) << "the rival logo drew and stored the holders";
  ASSERT_TRUE(first.count("FedChams2"));

  // A restart shows the same rival holders.
  output = RunGame(Continue(true) + OpenNews() + "tap " + NEWS + "Fed1\nframes 2\ndump-store FedChams\n" + "tap " +
                       NEWS +
                       "Back\nframes 2\nassert-screen MainCalendar\n"
                       "tap " + std::string(CALENDAR) +
                       "Back\nframes 2\nassert-screen Main\n"
                       "tap Canvas/SafeArea/Main/Support\nframes 2\n"
                       "assert-active Canvas/SafeArea/Support(Clone)\n"
                       "assert-inactive Canvas/SafeArea/Main\n"
                       "back\nframes 2\nassert-screen Main\n",
                   "restart");
  ASSERT_FALSE(output.empty());
  const auto second = DumpedStore(output);
  for (const char* key : {"FedChams0", "FedChams1", "FedChams2"}) EXPECT_EQ(second.at(key), first.at(key)) << key;

  for (const char* name : {"news_title", "news_last", "news_rival"}) ExpectLike(name);
}

}  // namespace
}  // namespace tuvex::test
