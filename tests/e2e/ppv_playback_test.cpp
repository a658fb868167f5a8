// A pay-per-view watched on the card playback screen end to end, the game executable against its
// own tuvex-server: a career set up by taps, stored as if its first three weeks were played, is
// entered by CONTINUE; the month's pay-per-view is chosen, a bonus slot bought for a mic spot, and
// its whole card (a battle royal, matches, a skit, a tag match and the mic spot) booked by taps;
// the title match whose challenger the battle royal names is left to the month's programme. The
// show is watched as cards.
// The career's venues have grown to arenas, so the pay-per-view flies its banner. The mic spot's
// opening under the banner on the pay-per-view's ropes, a tag partner swapped in and the results
// are pictured and checked against their references; the results commit the whole card once and
// name, segment by segment, the winners the card screen showed. A singles match's bonus line is
// pictured too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/show/Show.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* SCREEN = "Canvas/SafeArea/Show";
// A pay-per-view's first bonus slot.
constexpr int64_t BONUS_SLOT_PRICE = 100000;

// The first three weeks of the first month played, so that the month's pay-per-view is next.
void PlayThreeWeeks(PlayerController& player) {
  player.SetMonth(0);
  ShowList& shows = player.MyShows();
  shows.clear();
  for (int32_t i = 0; i < 3; ++i) {
    auto played = std::make_shared<Show>();
    played->id = i;
    played->showFinished = true;
    played->venueCard = Show::STANDARD_VENUE;
    shows.push_back(played);
  }
  player.SaveMyShows();
}

class PayPerViewPlaybackE2ETest : public PlayedMonthFixture {
 protected:
  PayPerViewPlaybackE2ETest() : PlayedMonthFixture("G:6161", "61") {}

  // From the calendar, the month's last cell's pay-per-view of the given type taken.
  static std::string ChoosePayPerView(int type) {
    return "tap " + WeekCell(3) +
           "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"
           "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option" +
           std::to_string(type) +
           "\nassert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
           "assert-screen MainCalendar\nadvance 1\n";
  }

  // From the board: its first bonus slot bought, and a mic spot chosen for the empty tile it adds
  // at the top of the list.
  static std::string BonusMicSpot() {
    const std::string board = BookingRoad::BOARD;
    return "drag " + board + "/List 0 6000 0.2\nadvance 1\ntap " + board +
           "/List/Viewport/Content/Bonus/Bonus0\nframes 2\ntap " + board +
           "/VerifyTextCash(Clone)/Box/Yes\nadvance 2\ndrag " + board + "/List 0 -6000 0.2\nadvance 1\ntap " + board +
           "/List/Viewport/Content/Extra0/Box\nframes 2\nassert-screen AddSegment\nadvance 1\n"
           "tap Canvas/SafeArea/AddSegment/List/Viewport/Content/MIC_SPOT\nframes 2\nassert-screen ShowSetup\nadvance 1\n";
  }
};

TEST_F(PayPerViewPlaybackE2ETest, APayPerViewsWholeCardPlaysAsCardsIntoItsResults) {
  ASSERT_FALSE(RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                           RoadToCalendar(-680) + "wait-until net-idle 20\nassert-store IsGameStarted true\n",
                       "new")
                   .empty());
  // Its venues have grown to their largest, so that the show fills an arena and flies its banner.
  ChangeStoredCareer(home.Path() / "game/store.sqlite", [](PlayerController& player) {
    PlayThreeWeeks(player);
    player.AddCash(BONUS_SLOT_PRICE);
    for (const auto& venue : player.GetVenues()) {
      venue->currentSize = VenueBaseCard::VenueSize::Max;
      venue->currentCapacity = venue->capacity.Max;
      venue->costToPlay = venue->currentCapacity / 20;
      ASSERT_GT(venue->currentCapacity, 9999);
    }
    player.SaveMyCards();
  });
  // The card has no mic spot of its own: one is added in a bonus slot bought on the board.
  std::string output = RunGame(Continue(true) + ChoosePayPerView(1) + "tap " + WeekCell(3) +
                                   "\nassert-screen ShowSetup\nadvance 1\n" + BonusMicSpot() + "dump-tree " +
                                   BookingRoad::BOARD + "\n",
                               "board");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "board");
  ASSERT_TRUE(board);
  std::set<std::string> kinds;
  for (const int tile : BookingRoad::Tiles(*board))
    for (const char* kind : {"UIMatchSegment", "UITagMatchSegment", "UIMicSpotSegment", "UISkitSegment",
                             "UIBattleRoyalSegment"})
      if (board->Has(tile, kind)) kinds.insert(kind);
  EXPECT_EQ(kinds.size(), 5u) << "the pay-per-view's card has every kind of segment";

  const std::string open = Continue(true) + "tap " + WeekCell(3) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string probe = RunGame(open + BookingRoad::ProbeTiles(*board), "probe");
  std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";
  // The first singles match (the card's third segment) is given a manager for its first side;
  // the bonus line it shows after its ending is pictured (the script fails when none shows).
  const std::vector<int> tiles = BookingRoad::Tiles(*board);
  std::size_t singles = tiles.size();
  for (std::size_t i = 0; i < tiles.size() && singles == tiles.size(); ++i)
    if (board->Has(tiles[i], "UIMatchSegment")) singles = i;
  ASSERT_EQ(singles, 2u) << "the card's third segment is a singles match";
  booking += BookingRoad::OpenTileAt(*board, singles) +
             "assert-screen MatchSetup\ntap Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team1Manager/Choose\n"
             "frames 1\n" +
             BookingRoad::PickCard(0) + "assert-screen MatchSetup\ntap Canvas/SafeArea/MatchSetup/BookIt\nframes 2\n"
             "assert-screen ShowSetup\n";
  // Each segment played to its ending, or ended early by FINISH; the screen is followed by its
  // result plate, which shows as a segment ends. The tag match is watched as it plays.
  const std::string screen(SCREEN);
  const std::string ended = "wait-until active " + screen + "/Cards/Segment/Result 60\nadvance 2.5\n";
  const std::string finish = "tap " + screen + "/Cards/SkipToSegment\n";
  const std::string linger = "advance 4\n";
  const std::string watch =
      "play-cards\nassert-screen Show\nadvance 0.6\nassert-active " + screen + "/Cards/Flag\nscreenshot " +
      Shot("ppv_cards_mic_spot") + "\n" + ended +
      finish + ended + finish + linger + "wait-until text-contains " + screen + "/Cards/Segment/Values 60 Bonus:</size>\n" +
      "advance 0.3\nscreenshot " + Shot("ppv_cards_bonus") + "\n" + ended + finish + linger + ended +
      "advance 2.25\nscreenshot " +
      Shot("ppv_cards_tag_swap") + "\nadvance 12.75\n" + finish + linger + ended + finish + linger +
      "wait-until active Canvas/SafeArea/ShowResults 60\nadvance 2\nscreenshot " + Shot("ppv_cards_results") +
      "\ndump-store\n";
  output = RunGame(open + booking + watch, "watched");
  ASSERT_FALSE(output.empty());

  // One pay-per-view committed, every segment of its card played with its outcome.
  const ShowList shows = Shows(DumpedStore(output));
  ASSERT_EQ(shows.size(), 4u);
  ASSERT_TRUE(shows.back());
  const Show& played = *shows.back();
  EXPECT_TRUE(played.isP4V);
  EXPECT_TRUE(played.showFinished);
  ASSERT_EQ(played.segments.size(), BookingRoad::Tiles(*board).size());
  for (const Segment& segment : played.segments) {
    SCOPED_TRACE("segment " + std::to_string(segment.id));
    if (Segment::IsMicOrSkit(segment.segmentType)) continue;
    EXPECT_FALSE(segment.winnerIDs.empty()) << "a match names its winners";
  }
  // The results name the very winners the card screen showed, segment by segment.
  for (std::size_t k = 0; k < played.segments.size(); ++k) {
    const std::vector<int32_t>& stored = played.segments[k].winnerIDs;
    const std::string line = "UIShow: segment " + std::to_string(k) + " won by ";
    const std::size_t at = output.find(line);
    if (stored.empty()) {
      EXPECT_EQ(at, std::string::npos) << "segment " << k << " was shown with winners the results lack";
      continue;
    }
    ASSERT_NE(at, std::string::npos) << "segment " << k << " showed no winners";
    const std::size_t from = at + line.size();
    std::istringstream ids(output.substr(from, output.find('\n', from) - from));
    std::multiset<int32_t> shown;
    for (std::string id; std::getline(ids, id, ',');) shown.insert(std::stoi(id));
    EXPECT_EQ(shown, std::multiset<int32_t>(stored.begin(), stored.end())) << "segment " << k;
  }

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"ppv_cards_mic_spot", "ppv_cards_bonus", "ppv_cards_tag_swap", "ppv_cards_results"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
