// Booking a show end to end. The game executable from a new game, by taps: the month's show type
// chosen on its preview, week 0 booked tile by tile through the setup screens and the card list,
// and started with "SkipShow", every segment of which gets a result (a drag outside rearrange mode
// only scrolls the board; rearranging by a finger drag is the show features run's). Each screen reached is
// screenshotted and checked against its reference in tests/e2e/screens/. The booking path makes
// no server call: the board, the preview and the show simulation all run on the player state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/SegmentSlots.h"
#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "calendar/CalendarScreens.h"
#include "calendar/UICalendar.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Month.h"
#include "online/StartupSteps.h"
#include "platform/engine/Input.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/ScreenType.h"
#include "shell/kit/UISelector.h"
#include "shell/shell_fixture.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;
using SegmentType = Segment::SegmentType;
using platform::RectTransform;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* LIST = "Canvas/SafeArea/ShowSetup/List/Viewport/Content/";
constexpr const char* CELLS = "Canvas/SafeArea/MainCalendar/Weeks/";
constexpr const char* WEEK0 = "Canvas/SafeArea/MainCalendar/Weeks/Week0/Button";

class ShowBookingTest : public ShowBookingFixture {
 protected:
  void BeforeScene(MainScene& s) override {
    ShowBookingFixture::BeforeScene(s);
    CalendarScreens::Register(s.Screens());
  }
};

TEST_F(ShowBookingTest, ANewGameBooksWeekZeroDragsATileAndStartsTheShowStraightToTheResults) {
  TempDir dir;
  const std::string out = dir.Path().string();
  // A new game from the main menu; the federation and its commissioner as their choosing
  // screens would set them.
  ASSERT_EQ(Run("frames 2\nopen-screen Main\ntap Canvas/SafeArea/Main/NewGame\n"), 0) << output.str();
  player->Start();
  player->Init();
  player->SetFederation(0);
  player->SetCommissioner(0);
  // Two dozen different characters join the roster, with the standard match, a mic spot and a
  // skit of the starter cards.
  std::vector<std::shared_ptr<BaseCard>> roster;
  std::set<std::string> names;
  for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
    if (roster.size() == 24) break;
    if (!names.insert(card->name).second) continue;
    player->AddCard(card, true);
    roster.push_back(card);
  }
  ASSERT_EQ(roster.size(), 24u);
  const DataLoader& loader = DataLoader::Instance();
  ASSERT_NE(loader.matches.Find(UIShowSetup::STANDARD_MATCH), nullptr);
  player->AddCard(*loader.matches.Find(UIShowSetup::STANDARD_MATCH), true);
  ASSERT_NE(loader.micSpots.Find(297), nullptr);
  player->AddCard(*loader.micSpots.Find(297), true);
  ASSERT_NE(loader.skits.Find(289), nullptr);
  player->AddCard(*loader.skits.Find(289), true);
  // A man of the roster holds the Continental title, as the title choice would leave it.
  const auto champion = std::find_if(roster.begin(), roster.end(), [](const std::shared_ptr<BaseCard>& card) {
    const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
    return wrestler && wrestler->gender && !wrestler->IsLocal();
  });
  ASSERT_NE(champion, roster.end());
  platform::KeyValueStore::Instance().SetInt("CHAMPIONCONTINENTAL", (*champion)->id);
  player->LoadChampions();
  const int32_t cashBefore = player->Cash();
  ASSERT_TRUE(player->MyShows().empty());

  // The career's set-up is done (its two championships chosen): CONTINUE leads to the calendar.
  player->SetChampOneType(Segment::TitleMatchType::WORLD);
  player->SetChampTwoType(Segment::TitleMatchType::TAG);
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  platform::KeyValueStore::Instance().SetBool("IsAngle", true);
  // The month's pay-per-view choice from the first week's cell: choosing a type on its preview
  // creates week 0's show.
  ASSERT_EQ(Run("open-screen Main\ntap Canvas/SafeArea/Main/Continue\nassert-screen MainCalendar\n"
                "tap " +
                std::string(WEEK0) +
                "\nframes 1\n"
                "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\nassert-screen ShowPreview\n"
                "advance 1\nscreenshot " +
                out +
                "/show_preview.png\ntap Canvas/SafeArea/ShowPreview/Select\n"
                "assert-screen MainCalendar\n"),
            0)
      << output.str();
  EXPECT_EQ(Preview()->showTypeID, 0);
  ASSERT_EQ(player->MyShows().size(), 1u);
  const Month* month = player->CurrentMonth();
  ASSERT_NE(month, nullptr);

  // The calendar's first cell opens week 0 on the board.
  ASSERT_EQ(Run("tap " + std::string(WEEK0) + "\nassert-screen ShowSetup\nadvance 1\nscreenshot " + out +
                "/show_setup_empty.png\n"),
            0)
      << output.str();
  ASSERT_TRUE(UIShowSetup::week);
  EXPECT_EQ(UIShowSetup::week->showID, month->weeks[0].showID);
  UIShowSetup* board = Board();
  const std::shared_ptr<Show> show = player->CurrentShow();
  ASSERT_NE(show, nullptr);
  ASSERT_EQ(board->segments.size(), show->segments.size());
  EXPECT_EQ(show->venueCard, Show::STANDARD_VENUE) << "a cleared weekly show plays at the default venue";
  EXPECT_FALSE(board->showButton.Get()->Interactable()) << "every segment still waits for its setup";
  EXPECT_EQ(board->merchSpots.Get()->Text(), "0 of 5");
  EXPECT_EQ(board->autofillPriceLabel.Get()->Text(), "Click for Info") << "the first month of the game";

  // Booked through the tiles and the setup screens; coming back redraws the same board.
  BookEverySegmentByTaps();
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Back\nassert-screen MainCalendar\ntap " + std::string(WEEK0) +
                "\nassert-screen ShowSetup\nadvance 1\nscreenshot " + out + "/show_setup_full.png\n"),
            0)
      << output.str();
  EXPECT_TRUE(board->showButton.Get()->Interactable());
  EXPECT_EQ(board->showButtonLabel.Get()->GetColor(), platform::Color::White());
  for (auto& [key, ref] : board->segments) EXPECT_FALSE(ref.Get()->pendingShown) << key;

  // Outside rearrange mode a drag scrolls the list and leaves the order alone.
  board->segmentArea.Get()->SetVerticalNormalizedPosition(1);
  Frames(1);
  const std::vector<int32_t> before = TileIds();
  const float scrolled = board->segmentArea.Get()->VerticalNormalizedPosition();
  ASSERT_EQ(Run("drag " + std::string(LIST) + "Tile1 0 300\nadvance 1\n"), 0) << output.str();
  EXPECT_EQ(TileIds(), before);
  EXPECT_NE(board->segmentArea.Get()->VerticalNormalizedPosition(), scrolled) << "the board scrolled";
  board->segmentArea.Get()->SetVerticalNormalizedPosition(1);
  Frames(1);

  // Started with "SkipShow": the results exist at once and the results screen opens.
  platform::KeyValueStore::Instance().SetBool("SkipShow", true);
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n"), 0) << output.str();
  EXPECT_FALSE(UIShowSetup::isRearrange);
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(handedOver, show);
  EXPECT_EQ(fakes->results, std::vector<bool>{true}) << "the results screen fills itself from the played show";
  const std::shared_ptr<Show> stored = player->MyShows()[0];
  EXPECT_EQ(stored, show) << "the results stay on the week's show in the show list";
  EXPECT_TRUE(stored->showFinished);
  EXPECT_GT(stored->showRating, 0);
  EXPECT_NE(stored->showEarnings, 0);
  for (const Segment& seg : stored->segments) {
    SCOPED_TRACE("segment " + std::to_string(seg.id));
    EXPECT_TRUE(seg.segmentFinished);
    EXPECT_GT(seg.segmentRating, 0) << "every segment is rated";
  }
  for (const char* unplayed : {"finished without a result", "is not in the collection", "has no programme"})
    EXPECT_FALSE(LogContains(unplayed)) << unplayed;
  std::vector<int32_t> ran;
  for (const Segment& seg : stored->segments) ran.push_back(seg.id);
  EXPECT_EQ(ran, before) << "the show runs in the board's order";
  // The board changes no cash; the results screen commits the earnings.
  EXPECT_EQ(player->Cash(), cashBefore);

  // Back on the calendar the week's cell shows its results and the next week (with its title
  // match) features the Continental champion. The federation overview is offered only at a run's
  // first showing of the calendar, which came before any show was finished: not now.
  platform::KeyValueStore::Instance().SetBool("FedOverview", true);
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nassert-screen ShowSetup\ntap Canvas/SafeArea/ShowSetup/Back\n"
                "assert-screen MainCalendar\n"
                "assert-text " +
                std::string(CELLS) + "Week1/Button/Face/ShowName FEATURING!\n"),
            0)
      << output.str();
  EXPECT_FALSE(LogContains("federation overview"));
  EXPECT_TRUE(UICalendar::isReminder);
  ASSERT_EQ(Run("tap " + std::string(WEEK0) + "\nassert-screen ShowResults\n"), 0) << output.str();
  EXPECT_EQ(fakes->results, (std::vector<bool>{true, false})) << "the finished week's results are only shown";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"show_preview", "show_setup_empty", "show_setup_full"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

// The same booking in the game executable from a new game, by taps only: the month's show type
// chosen on its preview, week 0's board refusing to start while its segments wait, every tile
// booked through its setup screen and the card list, the board drawn again the same on coming
// back, a drag outside rearrange mode scrolling the list and leaving the running order, and the
// show started with "SkipShow": every segment gets a result, in the board's order.
class ShowBookingGameTest : public PlayedMonthFixture {
 protected:
  ShowBookingGameTest() : PlayedMonthFixture("G:3737", "37") {}

  // The board's running order: each tile's segment, by its index in the show.
  static std::vector<int32_t> Order(const ObjectDump& board) {
    std::vector<int32_t> order;
    for (const int tile : BookingRoad::Tiles(board)) order.push_back(std::stoi(board.Name(tile).substr(4)));
    return order;
  }
};

TEST_F(ShowBookingGameTest, ANewGameBooksWeekZeroByTapsAndStartsTheShowStraightToTheResults) {
  ASSERT_FALSE(RunGame(NewCareer(Shot("booking_preview")), "new").empty());
  std::string output =
      RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)) + "screenshot " + Shot("booking_empty") +
                  "\nassert-text Canvas/SafeArea/ShowSetup/Merch/Spots 0 of 5\n"
                  // Every segment still waits for its setup: START does nothing.
                  "tap Canvas/SafeArea/ShowSetup/Start\nframes 2\nassert-screen ShowSetup\n",
              "board");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "board");
  ASSERT_TRUE(board);
  const std::vector<int32_t> built = Order(*board);

  // Booked, the board is left and opened again; then dragged outside rearrange mode.
  const std::string beforeStart = "tap Canvas/SafeArea/ShowSetup/Back\nframes 2\nassert-screen MainCalendar\n" +
                                  DumpBoard(WeekCell(0)) + "screenshot " + Shot("booking_full") +
                                  "\ndrag Canvas/SafeArea/ShowSetup/List 0 300\nadvance 1\ndump-tree " +
                                  BookingRoad::BOARD + "\ndump-store\n";
  output = PlayShow(*board, WeekCell(0), false, "dump-store\n", "week0", 0, false, "", beforeStart);
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> boards = ObjectDump::All(output, BookingRoad::BOARD);
  ASSERT_GE(boards.size(), 2u);
  const std::vector<int32_t> again = Order(boards[boards.size() - 2]);
  EXPECT_EQ(again, built) << "coming back redraws the same board";
  EXPECT_EQ(Order(boards.back()), built) << "a drag outside rearrange mode keeps the order";

  // The results stay on the week's show: every segment played and rated, in the board's order.
  const ShowList shows = Shows(DumpedStore(output));
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  const Show& show = *shows[0];
  EXPECT_TRUE(show.showFinished);
  EXPECT_GT(show.showRating, 0);
  EXPECT_NE(show.showEarnings, 0);
  ASSERT_EQ(show.segments.size(), built.size());
  for (const Segment& seg : show.segments) {
    // The stored show keeps each segment's rating; whether it was played is not saved.
    EXPECT_GT(seg.segmentRating, 0) << "segment " << seg.id << " is rated";
  }
  for (const char* unplayed : {"finished without a result", "is not in the collection", "has no programme"})
    EXPECT_EQ(output.find(unplayed), std::string::npos) << unplayed;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"booking_preview", "booking_empty", "booking_full"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
