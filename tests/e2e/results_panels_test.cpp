// The results screen's segment panels end to end, headless with the software renderer: a new game
// books week 0 by taps and plays it with "SkipShow"; the results list one panel per segment below
// the header, scrolled to by a drag, and close to the calendar, whose overview shows the show's
// main event in the same panel; the recent results of a wrestler of that show open as the card's
// back opens them. A stored career that owns a venue outside the starter set, entered by CONTINUE,
// plays a week and shows the venue heat bar mid-way through its animation. Each picture is checked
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
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIScrollView.h"
#include "results/ResultsScreens.h"
#include "results/UIMatchResultDisplay.h"
#include "results/UIMicSpotResultDisplay.h"
#include "results/UIResult.h"
#include "results/UIResultDisplay.h"
#include "results/UIResultSingle.h"
#include "results/HeatBarMotion.h"
#include "shell/ScreenType.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* WEEK0 = "Canvas/SafeArea/MainCalendar/Weeks/Week0/Button";
constexpr const char* EVENTS = "Canvas/SafeArea/MainCalendar/Reminder/Box/Events";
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
    UIResultSingle::id = 0;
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

TEST_F(ResultsPanelsEndToEndTest, APlayedWeekListsItsSegmentsAndTheOverviewShowsItsMainEvent) {
  TempDir dir;
  const std::string out = dir.Path().string();
  ASSERT_EQ(Run("frames 2\nopen-screen Main\ntap Canvas/SafeArea/Main/NewGame\n"), 0) << output.str();
  SetUpCareer();
  PlayWeekZero();
  UIResult* screen = UIResult::Instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->showData);
  Show& show = *screen->showData;
  ASSERT_FALSE(show.segments.empty());

  // One panel per segment, in the show's order, each over the segment itself.
  ASSERT_EQ(screen->results.size(), show.segments.size());
  for (std::size_t i = 0; i < show.segments.size(); ++i) {
    SCOPED_TRACE(i);
    const Segment& segment = show.segments[i];
    auto* panel = screen->results[i].Get()->GetComponent<UIResultDisplay>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSegment(), &segment);
    if (auto* match = dynamic_cast<UIMatchResultDisplay*>(panel)) {
      const auto card = DataLoader::Instance().GetCard(segment.cardIDs[0]);
      ASSERT_NE(card, nullptr);
      EXPECT_NE(match->segmentTitle.Get()->Text().find(card->Name()), std::string::npos);
      EXPECT_FALSE(match->segmentText.Get()->Text().empty()) << "a played match has its finish line";
      EXPECT_FLOAT_EQ(match->segmentRating.Get()->FillAmount(), segment.GetStarRating());
    }
    if (auto* spot = dynamic_cast<UIMicSpotResultDisplay*>(panel))
      EXPECT_FALSE(spot->segmentText.Get()->Text().empty()) << "a played spot reads its pass or fail line";
  }
  ASSERT_EQ(Run("advance 1\nscreenshot " + out + "/results_panels_header.png\n"
                "drag Canvas/SafeArea/ShowResults/Results 0 1400 0.5\nadvance 1\n"
                "screenshot " + out + "/results_panels_scrolled.png\n"),
            0)
      << output.str();
  EXPECT_LT(screen->resultScroll.Get()->VerticalNormalizedPosition(), 0.9f) << "the drag scrolled to the panels";

  // Closed to the calendar. The overview greets the first showing of the calendar in a session, so
  // it shows the week's main event, in its result panel, when the game is next entered by CONTINUE.
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nadvance 1\nassert-screen MainCalendar\n"), 0) << output.str();
  EXPECT_FALSE(UIResult::isFromBattle);
  UICalendar::isReminder = false;
  ASSERT_EQ(Run("open-screen Main\ntap Canvas/SafeArea/Main/Continue\nadvance 1\nassert-screen MainCalendar\n"
                "assert-active " + std::string(EVENTS) + "\nscreenshot " + out + "/results_panels_overview.png\n"),
            0)
      << output.str();
  platform::GameObject* events = engine->FindPath(EVENTS);
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->ChildCount(), 1);
  auto* mainEvent = events->GetChild(0)->GetComponentInChildren<UIResultDisplay>();
  ASSERT_NE(mainEvent, nullptr);
  ASSERT_NE(mainEvent->GetSegment(), nullptr);
  EXPECT_EQ(mainEvent->GetSegment()->cardIDs, show.segments.back().cardIDs);
  EXPECT_EQ(mainEvent->segmentText.Get()->Text(),
            screen->results.back().Get()->GetComponent<UIResultDisplay>()->segmentText.Get()->Text());

  // The recent results of the main event's first wrestler, as the back of his card opens them.
  const Segment& last = show.segments.back();
  ASSERT_FALSE(last.team1IDs.empty());
  UIResultSingle::id = last.team1IDs[0];
  ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Reminder/Box/Close\nframes 1\n"), 0) << output.str();
  controller->Open(ScreenType::ShowResultsSingle);
  ASSERT_EQ(Run("advance 1\nassert-screen ShowResultsSingle\nassert-text Canvas/SafeArea/ShowResultsSingle/Results/"
                "Viewport/Content/Header Week 1, Jan, Year 1\nscreenshot " + out + "/results_single.png\n"),
            0)
      << output.str();
  auto* single = controller->GetScreen(ScreenType::ShowResultsSingle)->GetComponent<UIResultSingle>();
  ASSERT_GE(single->results.size(), 2u);
  EXPECT_EQ(single->results[1].Get()->GetComponent<UIResultDisplay>()->GetSegment()->cardIDs, last.cardIDs)
      << "the newest segment first: the main event";

  ExpectLike(dir, {"results_panels_header", "results_panels_scrolled", "results_panels_overview", "results_single"});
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
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nadvance 1\nassert-screen MainCalendar\n"), 0)
      << output.str();
  ExpectLike(dir, {"results_heat_moving"});
}

}  // namespace
}  // namespace tuvex::test
