// The results screen's segment panels end to end. The game executable from a new game set up by
// taps books week 0 on the board by taps and plays it with "SkipShow"; the results list one panel
// per segment below the header, scrolled to by a drag, and open again from the week's cell; the
// next run's calendar overview shows the show's main event in the same panel. In the game's own
// main scene (headless with the software renderer), a stored career that owns a venue outside the
// starter set, entered by CONTINUE, plays a week and shows the venue heat bar mid-way through its
// animation. Each picture is checked
// against its reference in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "booking/UIShowSetup.h"
#include "calendar/CalendarScreens.h"
#include "calendar/UICalendar.h"
#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIScrollView.h"
#include "results/HeatBarMotion.h"
#include "results/ResultsScreens.h"
#include "results/UIMatchResultDisplay.h"
#include "results/UIMicSpotResultDisplay.h"
#include "results/UIResult.h"
#include "results/UIResultDisplay.h"
#include "shell/ScreenType.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* WEEK0 = "Canvas/SafeArea/MainCalendar/Weeks/Week0/Button";
// A venue outside the starter set: owning it turns the venue heat on.
constexpr int32_t FAR_VENUE = 280;

class ResultsPanelsEndToEndTest : public ShowBookingFixture {
 protected:
  void BeforeScene(MainScene& s) override {
    ShowBookingFixture::BeforeScene(s);
    CalendarScreens::Register(s.Screens());
    ResultsScreens::Register(s.Screens());
  }
  void TearDown() override {
    UIResult::isFromBattle = false;
    ShowBookingFixture::TearDown();
  }

  // A career's roster and championships as its set-up leaves them; `venue` is owned besides.
  void SetUpCareer(int32_t venue = 0) {
    player->Start();
    player->Init();
    player->SetFederation(0);
    player->SetCommissioner(0);
    std::set<std::string> names;
    int added = 0;
    const DataLoader& loader = DataLoader::Instance();
    for (const auto& [id, card] : loader.wrestlers) {
      if (added == 24) break;
      if (!names.insert(card->name).second) continue;
      player->AddCard(card, true);
      ++added;
    }
    player->AddCard(*loader.matches.Find(UIShowSetup::STANDARD_MATCH), true);
    player->AddCard(*loader.micSpots.Find(297), true);
    if (venue != 0) player->AddCard(*loader.venues.Find(venue), true);
    player->SetChampOneType(Segment::TitleMatchType::WORLD);
    player->SetChampTwoType(Segment::TitleMatchType::TAG);
    platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
    platform::KeyValueStore::Instance().SetBool("IsAngle", true);
  }

  // On the board, the venue picked by taps in the collection's carousel.
  void PickVenueByTaps(int32_t venue) {
    // The chosen venue's panel opens the collection again once a venue is set.
    platform::GameObject* invite = engine->FindPath("Canvas/SafeArea/ShowSetup/Venue/PickVenue");
    const std::string button = invite && invite->ActiveInHierarchy() ? "PickVenue" : "Chosen";
    ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Venue/" + button + "\nframes 1\nassert-screen CardView\n"), 0)
        << output.str();
    const std::string pick = CardPicking::PickId(venue);
    ASSERT_FALSE(pick.empty()) << "venue " << venue << " is not offered";
    ASSERT_EQ(Run(pick + "assert-screen ShowSetup\n"), 0) << output.str();
    DismissPopUp();
    EXPECT_EQ(player->CurrentShow()->venueCard, venue);
  }

  // From the main menu by CONTINUE: the month's pay-per-view chosen, week 0 booked on the board by
  // taps (at `venue` when given) and started straight to the results.
  void PlayWeekZero(int32_t venue = 0) {
    ASSERT_EQ(Run("open-screen Main\ntap Canvas/SafeArea/Main/Continue\nassert-screen MainCalendar\ntap " +
                  std::string(WEEK0) +
                  "\nframes 1\n"
                  "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\nassert-screen ShowPreview\n"
                  "tap Canvas/SafeArea/ShowPreview/Select\nassert-screen MainCalendar\ntap " +
                  std::string(WEEK0) + "\nassert-screen ShowSetup\n"),
              0)
        << output.str();
    BookEverySegmentByTaps();
    if (venue != 0) PickVenueByTaps(venue);
    platform::KeyValueStore::Instance().SetBool("SkipShow", true);
    ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n"), 0) << output.str();
  }

  static void ExpectLike(const TempDir& dir, const std::vector<std::string>& names) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    for (const std::string& name : names)
      ExpectLikeReference(dir.Path() / (name + ".png"), SCREENS_DIR / ("ref_" + name + ".png"), update,
                          "TUVEX_UPDATE_SCREEN_REFS");
  }
};

// The game executable from a new game set up by taps, signed in against the test's own server:
// week 0 booked on the board by taps and played straight to its results ("SkipShow").
class ResultsPanelsGameTest : public PlayedMonthFixture {
 protected:
  ResultsPanelsGameTest() : PlayedMonthFixture("G:3636", "36") {}

  // The segment result panels below `from` in a dumped screen, in their order on it.
  static std::vector<int> Panels(const ObjectDump& screen, int from = 0) {
    std::vector<int> panels;
    for (const int child : screen.ActiveChildren(from)) {
      if (screen.Has(child, "ResultDisplay")) {
        panels.push_back(child);
        continue;
      }
      const std::vector<int> below = Panels(screen, child);
      panels.insert(panels.end(), below.begin(), below.end());
    }
    return panels;
  }
  // The path of a panel's title label, or "" when it has none.
  static std::string TitleOf(const ObjectDump& screen, int panel) {
    for (const int child : screen.ActiveChildren(panel)) {
      if (screen.Name(child) == "Title") return screen.Path(child);
      if (std::string below = TitleOf(screen, child); !below.empty()) return below;
    }
    return "";
  }
  static std::string CardName(const Segment& segment) {
    const auto card = segment.cardIDs.empty() ? nullptr : DataLoader::Instance().GetCard(segment.cardIDs[0]);
    return card ? card->Name() : "";
  }
};

TEST_F(ResultsPanelsGameTest, APlayedWeekListsItsSegmentsAndTheOverviewShowsItsMainEvent) {
  constexpr const char* RESULTS = "Canvas/SafeArea/ShowResults";
  DataLoader::Instance().LoadCatalogue();  // the stored show's cards, named as the panels name them
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "board");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "board");
  ASSERT_TRUE(board);
  // The results as they open, then scrolled down to the panels by a drag.
  const std::string atResults = "advance 1\ndump-tree " + std::string(RESULTS) + "\nscreenshot " +
                                Shot("results_panels_header") + "\ndrag " + RESULTS +
                                "/Results 0 1400 0.5\nadvance 1\nscreenshot " + Shot("results_panels_scrolled") + "\n";
  output = PlayShow(*board, WeekCell(0), false, "dump-store\n", "week0", 0, false, atResults);
  ASSERT_FALSE(output.empty());
  const ShowList shows = Shows(DumpedStore(output));
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  const Show& show = *shows[0];
  ASSERT_FALSE(show.segments.empty());

  // One panel per segment, in the show's order, each titled with its segment's card.
  const std::vector<ObjectDump> screens = ObjectDump::All(output, RESULTS);
  ASSERT_FALSE(screens.empty());
  const ObjectDump& screen = screens.back();
  const std::vector<int> panels = Panels(screen, screen.Find("Results"));
  ASSERT_EQ(panels.size(), show.segments.size());
  std::string titles;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const std::string title = TitleOf(screen, panels[i]);
    ASSERT_FALSE(title.empty()) << "panel " << i << " has no title";
    const std::string name = CardName(show.segments[i]);
    ASSERT_FALSE(name.empty()) << "segment " << i;
    titles += "assert-text-contains " + title + " " + name + "\n";
  }

  // The next run's first showing of the calendar greets it with the federation overview, the
  // week's main event alone in its result panel; the finished week opens its results again from
  // its cell, titled as they were.
  constexpr const char* EVENTS = "Canvas/SafeArea/MainCalendar/Reminder/Box/Events";
  output = RunGame(Continue(false) + "assert-active " + EVENTS + "\nscreenshot " + Shot("results_panels_overview") +
                       "\ndump-tree " + EVENTS + "\n",
                   "overview");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> events = ObjectDump::All(output, EVENTS);
  ASSERT_FALSE(events.empty());
  const std::vector<int> mainEvent = Panels(events.back());
  ASSERT_EQ(mainEvent.size(), 1u) << "the overview shows the main event alone";
  const std::string title = TitleOf(events.back(), mainEvent[0]);
  ASSERT_FALSE(title.empty());
  ASSERT_FALSE(RunGame(Continue(false) + "assert-text-contains " + title + " " + CardName(show.segments.back()) +
                           "\ntap " + REMINDER + "/Box/Close\nframes 2\ntap " + WeekCell(0) +
                           "\nassert-screen ShowResults\nadvance 1\n" + titles,
                       "again")
                   .empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"results_panels_header", "results_panels_scrolled", "results_panels_overview"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(ResultsPanelsEndToEndTest, AStoredCareerWithAFarVenueShowsTheHeatBarMoving) {
  TempDir dir;
  const std::string out = dir.Path().string();
  ASSERT_EQ(Run("frames 2\nopen-screen Main\ntap Canvas/SafeArea/Main/NewGame\n"), 0) << output.str();
  SetUpCareer(FAR_VENUE);
  player->SaveMyCards();
  // The stored career read back as the next start reads it: the far venue turns the heat on.
  player->Init();
  ASSERT_TRUE(player->IsVenueHeat());
  // Held at the far venue (in Asia), the show turns its region hot and the others cold.
  PlayWeekZero(FAR_VENUE);
  UIResult* screen = UIResult::Instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->heatPanel.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->infoPanel.Get()->PreferredHeight(), 670);
  // 0.75 s of waiting, then the bars drain and fill: a quarter of a second apart they have moved.
  const auto fills = [screen] {
    std::vector<float> now;
    for (std::size_t i = 0; i < screen->heatHot.size(); ++i) {
      now.push_back(screen->heatHot[i].Get()->FillAmount());
      now.push_back(screen->heatCold[i].Get()->FillAmount());
    }
    return now;
  };
  ASSERT_EQ(Run("advance 1\n"), 0) << output.str();
  const std::vector<float> before = fills();
  ASSERT_EQ(Run("advance 0.25\nscreenshot " + out + "/results_heat_moving.png\n"), 0) << output.str();
  EXPECT_NE(fills(), before) << "the heat bar is mid-way through its animation";
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nadvance 1\nassert-screen MainCalendar\n"), 0) << output.str();
  ExpectLike(dir, {"results_heat_moving"});
}

}  // namespace
}  // namespace tuvex::test
