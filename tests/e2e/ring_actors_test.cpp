// The wrestlers in the ring, end to end: a stored career entered by CONTINUE, "SkipShow" off in
// the settings, week 0 booked on the board by taps and started. In the ring the headless
// ring-play command plays single moves as the current move: a body slam between the match's two
// booked wrestlers (pictured at its impact), a clothesline off the ropes (the ropes wobbling), a
// woman and a man bleeding in the idle stance while the referee walks; then the show's skip
// brings the results, committed once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "data/show/Show.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CONTROLS = "1:RingCanvas/Controls/";
constexpr const char* HOLDER = "1:Arena/Ring/AnimationHolder/";

// The first version-A card of a woman and of a man in the shipped catalogue.
std::pair<int, int> WomanAndMan() {
  pugi::xml_document doc;
  std::pair<int, int> found{0, 0};
  if (!doc.load_file((fs::path(TUVEX_SOURCE_DIR) / "content/catalogue/allwrestlers.xml").c_str())) return found;
  for (pugi::xml_node card : doc.child("data-set").children("card")) {
    const bool woman = std::string(card.child_value("Gender")) == "Female";
    int& slot = woman ? found.first : found.second;
    if (slot == 0) slot = card.child("CardA").text().as_int();
  }
  return found;
}

class RingActorsGameTest : public PlayedMonthFixture {
 protected:
  RingActorsGameTest() : PlayedMonthFixture("G:4646", "46") {}

  // Week 0's board booked by taps as the probe planned it, START, `inRing` in the ring, then the
  // show's skip to the results, closed back to the calendar, and `after`.
  std::string Watch(const ObjectDump& board, const std::string& inRing, const std::string& after) {
    const std::string open = WeekCell(0);
    const std::string probe = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                          BookingRoad::ProbeTiles(board),
                                      "probe");
    const std::string booking = BookingRoad::BookTiles(board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
    EXPECT_FALSE(booking.empty()) << "the setup screens were not all shown";
    if (booking.empty()) return "";
    return RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                       "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                       inRing + "tap " + CONTROLS + "Skip\nadvance 1.2\nassert-screen ShowResults\n" +
                       "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\n" + after,
                   "watched");
  }
};

TEST_F(RingActorsGameTest, MovesPlayInTheRingWithTheBookedWrestlersAndTheShowCommitsOnce) {
  const auto [woman, man] = WomanAndMan();
  ASSERT_GT(woman, 0);
  ASSERT_GT(man, 0);
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + Continue(false) +
                                   "dump-store\n" + DumpBoard(WeekCell(0)),
                               "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);

  // The body slam's impact comes at 1.415 s of its timeline, played at 1.45 times: 0.976 s; the
  // clothesline reaches the ropes at 0.55 s of its timeline.
  const std::string blood = "ring-play Idle " + std::to_string(woman) + " " + std::to_string(man) + " RIGHT blood\n";
  const std::string inRing = std::string("ring-play \"Body Slam\" A B\nadvance 0.95\nscreenshot ") + Shot("ring_actors_slam") +
                             "\nassert-active \"" + HOLDER + "Body Slam(Clone)\"\n" +
                             "ring-play Clothesline A B\nadvance 0.42\nscreenshot " + Shot("ring_actors_ropes") +
                             "\nassert-active " + HOLDER + "Clothesline(Clone)\n" + blood +
                             "advance 1.5\nscreenshot " + Shot("ring_actors_blood") + "\n" +
                             "assert-active \"" + HOLDER + "Idle(Clone)/char1/" + std::to_string(woman) +
                             "/Body/Hips/812(Clone)\"\n" + "assert-active \"" + HOLDER + "Idle(Clone)/char2/" +
                             std::to_string(man) + "/Body/Hips/812(Clone)\"\n";
  output = Watch(*board, inRing, "dump-store\n");
  ASSERT_FALSE(output.empty());
  const auto store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(output.find("no template named"), std::string::npos) << "every move and figure was found";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"ring_actors_slam", "ring_actors_ropes", "ring_actors_blood"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
