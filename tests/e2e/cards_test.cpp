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

// The lines that open the slot's picking mode and pick, of the first slot whose choose tap (or,
// for the venue, the board's venue tap) names that text, found in a booking script; npos for none.
std::size_t PickingOpenedBy(const std::string& booking, const std::string& tapped) {
  const std::string opened = "assert-screen CardView\n";
  for (std::size_t at = booking.find(opened); at != std::string::npos; at = booking.find(opened, at + 1)) {
    const std::size_t tap = booking.rfind("tap ", at);
    if (tap != std::string::npos && booking.substr(tap, at - tap).find(tapped) != std::string::npos)
      return at + opened.size();
  }
  return std::string::npos;
}

// Taps that turn a wheel n boxes on (each tap brings the next box to the middle).
std::string WheelTaps(const std::string& wheel, int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "tap " + wheel + "\nadvance 0.4\n";
  return lines;
}

TEST_F(CardsEndToEndTest, PickingWheelsNarrowTheListAndTheCountFollowsThemBeforeSelect) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  const std::string screen = CardPicking::SCREEN;
  const std::string seen = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "board");
  ASSERT_FALSE(seen.empty());
  const std::optional<ObjectDump> board = Board(seen, "board");
  ASSERT_TRUE(board.has_value());
  const std::string open = Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string probe = RunGame(open + BookingRoad::ProbeTiles(*board), "probe");
  ASSERT_FALSE(probe.empty());
  std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 1);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";

  // The venue slot: the region and heat wheels stand where the main wheel stood; the region wheel
  // tapped round once through its seven boxes, back to every venue before the pick.
  const std::string region = screen + "/TopPanel/RegionGroup/RegionPanel";
  // A board whose venue is chosen already opens the picker from the chosen venue's panel.
  if (PickingOpenedBy(booking, "PickVenue") == std::string::npos)
    booking += "tap Canvas/SafeArea/ShowSetup/Venue/Chosen\nframes 1\n" + CardPicking::PickListed(0) +
               "assert-screen ShowSetup\n";
  const std::size_t venue = PickingOpenedBy(booking, "/Venue/");
  ASSERT_NE(venue, std::string::npos) << "the board has no venue slot";
  booking.insert(venue, "advance 1\nassert-active " + screen + "/TopPanel/RegionGroup\nassert-active " + screen +
                            "/TopPanel/HeatGroup\nassert-inactive " + screen +
                            "/TopPanel/FilterGroup\nassert-text-contains " + screen + "/Collection Collection: \n" +
                            WheelTaps(region, 6) + "assert-text-contains " + screen +
                            "/Collection Collection: \nscreenshot " + Shot("cards_venue_wheels") + "\n" +
                            WheelTaps(region, 1));

  // A wrestler slot: its own wheel bar with the hearts; the category wheel's INACTIVE box leaves
  // no usable wrestler of a new career (the count reads 0 and the empty list says why), and the
  // wheel tapped on round to ALL lists them again for the pick.
  const std::string category = screen + "/TopWrestlersPanel/CategoryGroup/CategoryPanel";
  const std::size_t wrestler = PickingOpenedBy(booking, "Wrestler");
  ASSERT_NE(wrestler, std::string::npos) << "no wrestler slot opened the collection";
  booking.insert(wrestler, "advance 1\nassert-active " + screen + "/TopWrestlersPanel\nassert-inactive " + screen +
                               "/TopPanel\nassert-active " + screen + "/Hearts\nscreenshot " +
                               Shot("cards_wrestler_picking") + "\n" + WheelTaps(category, 1) +
                               "assert-text-contains " + screen + "/Collection Collection: 0/\nassert-active " +
                               screen + "/NotHave\nassert-text-contains " + screen +
                               "/NotHave/Message No cards of this type can be used here.\n" +
                               WheelTaps(category, 11) + "assert-inactive " + screen + "/NotHave\n");
  ASSERT_FALSE(RunGame(open + booking + "assert-screen ShowSetup\n", "book").empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"cards_venue_wheels", "cards_wrestler_picking"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

// The championship setup of a new career hands its second tag holder's slot to the collection:
// the first change costs $ 5k and hands over a second later, the next one of the same slot is free
// and hands over at once.
TEST_F(CardsEndToEndTest, TheSecondTagHolderChangesThroughTheCollectionPaidOnceThenFree) {
  const std::string slots = "Canvas/SafeArea/ChampSelect/List/Viewport/Content/";
  const std::string verify = std::string(CardPicking::SCREEN) + "/ChampVerify";
  const std::string change = "tap " + slots + "TAG2/Reassign\nframes 2\n" + CardPicking::CentreListed(0) + "tap " +
                             CardPicking::SELECT + "\nframes 1\nassert-active " + verify + "\n";
  const std::string script =
      "frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToChampSelect() +
      "assert-screen ChampSelect\nassert-store-missing CHANGEDCHAMPIONTAG2\n" + change + "assert-text " + verify +
      "/Cost $ 5k\ntap " + verify + "/Confirm\nframes 2\nassert-screen CardView\nassert-store CHANGEDCHAMPIONTAG2 true\n"
      "advance 1.2\nassert-screen ChampSelect\n" +
      change + "assert-text " + verify + "/Cost <color=#60FFA9>Free</color>\ntap " + verify +
      "/Confirm\nframes 2\nassert-screen ChampSelect\n";
  EXPECT_FALSE(RunGame(script, "holders").empty());
}

}  // namespace
}  // namespace tuvex::test
