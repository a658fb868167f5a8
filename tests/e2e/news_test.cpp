// The News screen end to end: the game run headless against its own tuvex-server. A career set
// up by taps plays its first week; from the calendar, entered by CONTINUE, the News button opens
// the World title page with its holder and the contenders the week's results ranked; next and
// previous step over the pages that have nothing to say; a rival's logo draws the rival world,
// whose holders the store keeps and a restart shows again; the menu's SUPPORT still copies the
// support panel over the menu; a title match's contender control opens News in booking mode, and
// a ranked contender's Book seats him in the setup. Each stop is screenshotted and checked against
// its reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/booking_road.h"
#include "support/object_dump.h"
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
  // A singles match among a probe's setup screens: its tile, and the row a contender takes (the
  // challenger's where a title's holder is seated already).
  struct Match {
    std::size_t tile = 0;
    std::string challenger;
  };
  static std::optional<Match> TitleMatch(const std::vector<ObjectDump>& setups) {
    std::optional<Match> found;
    for (std::size_t i = 0; i < setups.size(); ++i) {
      const ObjectDump& screen = setups[i];
      const int at = BookingRoad::SetupScreen(screen);
      if (at < 0 || screen.Name(at) != "MatchSetup") continue;
      const int choose = screen.Find("MatchSetup/Slots/Viewport/Content/Team1Wrestler/Choose");
      const bool seated = choose >= 0 && !screen.Active(choose);
      if (seated) return Match{i, "Team2Wrestler"};
      if (!found) found = Match{i, "Team1Wrestler"};
    }
    return found;
  }
  // The first Book button of a dumped News page (named by its contender's card id) whose
  // contender the run's log did not call ineligible for the slot.
  static std::string FirstBook(const ObjectDump& page, const std::string& output) {
    const int rows = page.Find("Contenders");
    if (rows < 0) return "";
    for (const int child : page.ActiveChildren(rows)) {
      const std::string& id = page.Name(child);
      if (!page.Has(child, "UIButton") || id.find("Row") == 0) continue;
      if (output.find("contender " + id + " is not an active candidate") == std::string::npos) return page.Path(child);
    }
    return "";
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
                       "Back\nframes 2\nassert-screen MainCalendar\n" +
                       DumpBoard(WeekCell(1)) + "back\nframes 2\nassert-screen MainCalendar\n" +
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

  // A title match's contender control: week 1's board, its setups probed, then the title match's
  // match card picked and its TITLE button tapped, opens News in booking mode on the title's page;
  // a ranked contender's Book goes back to the setup with him seated in the challenger's slot.
  const std::optional<ObjectDump> weekOne = Board(output, "week1");
  ASSERT_TRUE(weekOne);
  const std::string openWeek = Continue(true) + "tap " + WeekCell(1) + "\nassert-screen ShowSetup\nadvance 1\n";
  output = RunGame(openWeek + BookingRoad::ProbeTiles(*weekOne), "week1-probe");
  ASSERT_FALSE(output.empty());
  const std::optional<Match> match = TitleMatch(ObjectDump::All(output, BookingRoad::SAFE_AREA));
  ASSERT_TRUE(match) << "week 1's board has no singles match";
  const std::string setup = "Canvas/SafeArea/MatchSetup/";
  const std::string toNews = openWeek + BookingRoad::OpenTileAt(*weekOne, match->tile) +
                             "assert-screen MatchSetup\nadvance 1\ntap " + setup +
                             "Slots/Viewport/Content/Match/Choose\nframes 1\n" + BookingRoad::PickCard(0) +
                             "assert-screen MatchSetup\nadvance 1\ntap " + setup + "Contender\nframes 2\nassert-screen News\nadvance 1\nassert-active " + page +
                             "Reminder\n";
  output = RunGame(toNews + "dump-tree " + NEWS + "Page\nscreenshot " + Shot("news_contender") + "\n", "booking");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> pages = ObjectDump::All(output, std::string(NEWS) + "Page");
  ASSERT_FALSE(pages.empty());
  const std::string book = FirstBook(pages.back(), output);
  ASSERT_FALSE(book.empty()) << "no contender row offers Book";
  const std::string seat = setup + "Slots/Viewport/Content/" + match->challenger + "/Logo";
  ASSERT_FALSE(RunGame(toNews + "assert-inactive " + seat + "\ntap " + book + "\nframes 2\nassert-screen MatchSetup\n" +
                           "advance 1\nassert-active " + seat + "\n",
                       "book")
                   .empty());

  for (const char* name : {"news_title", "news_last", "news_rival", "news_contender"}) ExpectLike(name);
}

}  // namespace
}  // namespace tuvex::test
