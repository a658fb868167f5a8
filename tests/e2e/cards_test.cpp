// The collection end to end, in the game executable against the test's own tuvex-server: a new
// career entered by CONTINUE opens CARDS from the calendar, where the carousel is dragged and
// snaps onto a card, the centred card turns over, and the letter slider jumps through the
// listing; then week 0's board opens a segment's setup screen, a slot's choose button opens the
// collection in its picking mode, and Select seats the centred card and goes back to the setup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/card_picking.h"
#include "support/played_month.h"
#include "support/pixels.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class CardsEndToEndTest : public PlayedMonthFixture {
 protected:
  CardsEndToEndTest() : PlayedMonthFixture("G:4242", "42") {}
  std::string Shot(const std::string& name) const { return (home.Path() / (name + ".png")).string(); }
};

TEST_F(CardsEndToEndTest, TheCollectionBrowsesFromTheCalendarAndPicksForASlotBySelect) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());

  const std::string screen = CardPicking::SCREEN;
  const std::string browse =
      Continue(false) + "tap " + std::string(CALENDAR) + "Cards\nframes 2\nassert-screen CardView\nadvance 1\n" +
      "assert-text " + screen + "/Title Cards\n"
      "assert-inactive " + CardPicking::SELECT + "\n"
      "screenshot " + Shot("cards_browse") + "\n"
      // Two cards along by a slow drag: the carousel snaps with the second one centred.
      "drag " + CardPicking::CAROUSEL + " -880 0 4\nadvance 1\n"
      "screenshot " + Shot("cards_dragged") + "\n"
      // The centred card turns to its back.
      "tap " + CardPicking::CAROUSEL + "\nadvance 1.5\n"
      "screenshot " + Shot("cards_turned") + "\n"
      // And back to its front.
      "tap " + CardPicking::CAROUSEL + "\nadvance 1.5\n"
      // The letter slider pulled to its end shows Z and jumps to the listing's end.
      "drag " + screen + "/Letters 600 0 0.5\nadvance 1\n"
      "assert-text " + screen + "/Letter Z\n"
      "tap " + screen + "/Back\nframes 2\nassert-screen MainCalendar\n" +
      NoAnglesChosen() + DumpBoard(WeekCell(0));
  const std::string browsed = RunGame(browse, "browse");
  ASSERT_FALSE(browsed.empty());
  const std::optional<ObjectDump> board = Board(browsed, "browse");
  ASSERT_TRUE(board.has_value());

  const std::string probe = RunGame(Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n" +
                                        BookingRoad::ProbeTiles(*board),
                                    "probe");
  ASSERT_FALSE(probe.empty());
  std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 1);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";
  // The first slot's picking mode, as it opens.
  const std::string opened = "assert-screen CardView\n";
  const auto first = booking.find(opened);
  ASSERT_NE(first, std::string::npos) << "no slot opened the collection";
  booking.insert(first + opened.size(), "advance 1\nassert-active " + std::string(CardPicking::SELECT) +
                                            "\nassert-text " + screen + "/Select/Label Select!\nscreenshot " +
                                            Shot("cards_picking") + "\n");
  const std::string booked =
      RunGame(Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                  "assert-screen ShowSetup\n",
              "book");
  ASSERT_FALSE(booked.empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"cards_browse", "cards_dragged", "cards_turned", "cards_picking"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
