// A month of shows end to end in the game's own main scene, booking and results screens on the
// game's catalogue: a new game chooses its pay-per-view, books each week on the board by taps and
// plays it straight to the results ("SkipShow"), whose commit pays and records it; the month's
// last show turns the month and its closing shows the month panel over the calendar. The next
// month's first show is watched: Start, the ring's SKIP, one commit. A restart reads it all back.
#include <cstdlib>
#include <filesystem>

#include "calendar/CalendarScreens.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/UIRuntime.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

class EveryShowCountsTest : public ShowBookingFixture {
 protected:
  void BeforeScene(MainScene& s) override {
    ShowBookingFixture::BeforeScene(s);
    ResultsScreens::Register(s.Screens());
    CalendarScreens::Register(s.Screens());
  }

  // A new game from the main menu with a roster of two dozen characters and the starter match,
  // mic spot and skit; the federation and commissioner as their choosing screens would set them.
  void StartCareer() {
    ASSERT_EQ(Run("frames 2\nopen-screen Main\ntap Canvas/SafeArea/Main/NewGame\n"), 0) << output.str();
    player->Start();
    player->Init();
    player->SetFederation(0);
    player->SetCommissioner(0);
    std::set<std::string> names;
    int32_t champion = 0;
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (names.size() == 24) break;
      if (!names.insert(card->name).second) continue;
      player->AddCard(card, true);
      if (!champion && card->gender && !card->IsLocal()) champion = id;
    }
    const DataLoader& loader = DataLoader::Instance();
    for (const int32_t id : {UIShowSetup::STANDARD_MATCH, 297, 289, 271, 272, 273, 288})
      player->AddCard(loader.GetCard(id), true);
    player->SaveMyCards();
    // A man of the roster holds the Continental title, as the title choice would leave it.
    platform::KeyValueStore::Instance().SetInt("CHAMPIONCONTINENTAL", champion);
    player->LoadChampions();
    // The two championships of the set-up, which CONTINUE needs to lead into the calendar.
    player->SetChampOneType(static_cast<Segment::TitleMatchType>(2));
    player->SetChampTwoType(static_cast<Segment::TitleMatchType>(0));
    // The roster above stands in for the federation choices and the championship set-up, which
    // end on the calendar (the game-binary tests take that road by taps); from here on, taps only.
    ASSERT_EQ(Run("open-screen MainCalendar\nadvance 1\n"), 0) << output.str();
  }

  static std::string Continue() {
    return "tap Canvas/SafeArea/Main/Continue\nframes 2\nassert-screen MainCalendar\nadvance 1\n";
  }

  // The settings' "Skip show animation" switch, flipped from the main menu (the calendar's MENU)
  // as the player does, and the calendar entered again by CONTINUE.
  void SwitchSkipShow(bool on) {
    ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Back\nframes 2\nassert-screen Main\n"
                  "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
                  "tap Canvas/SafeArea/Songs/Settings/Box/SkipShow/Switch\nframes 1\n"
                  "assert-store SkipShow " +
                  std::string(on ? "true" : "false") +
                  "\nback\nframes 1\nassert-inactive Canvas/SafeArea/Songs/Settings\n" + Continue()),
              0)
        << output.str();
  }

  static std::string Cell(int32_t i) {
    return "Canvas/SafeArea/MainCalendar/Weeks/Week" + std::to_string(i) + "/Button";
  }

  // The month's pay-per-view: a cell of a month without one asks for it, the first option still
  // offered (a type the year has scheduled is hidden) opens its preview, and Select there returns
  // to the calendar.
  void ChoosePayPerView(int skip = 0) {
    ASSERT_EQ(Run("assert-screen MainCalendar\ntap " + Cell(3) +
                  "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"),
              0)
        << output.str();
    platform::GameObject* top = Board()->GetGameObject();
    while (top->Parent()) top = top->Parent();
    platform::GameObject* choice = Find(top, "AddP4V(Clone)");
    ASSERT_NE(choice, nullptr);
    platform::GameObject* content = Find(choice, "Content");
    ASSERT_NE(content, nullptr);
    platform::GameObject* option = nullptr;
    for (int i = 0; i < content->ChildCount() && !option; ++i) {
      platform::GameObject* row = content->GetChild(i);
      const auto* button = row->GetComponent<platform::UIButton>();
      if (row->ActiveSelf() && row->Name().rfind("Option", 0) == 0 && button && button->Interactable() && skip-- == 0)
        option = row;
    }
    ASSERT_NE(option, nullptr) << "no pay-per-view offered";
    ASSERT_EQ(Run("tap " + PathOf(option) +
                  "\nassert-screen ShowPreview\n"
                  "advance 1\ntap Canvas/SafeArea/ShowPreview/Select\nassert-screen MainCalendar\nadvance 1\n"),
              0)
        << output.str();
  }

  // The first cell of a month whose pay-per-view is chosen asks for its angles. Their screen is
  // still a stand-in: the test stores what choosing them will, and goes back to the calendar.
  void ChooseAngles() {
    ASSERT_EQ(Run("tap " + Cell(0) + "\nassert-screen Angles\n"), 0) << output.str();
    platform::KeyValueStore::Instance().SetBool("IsAngle", true);
    ASSERT_EQ(Run("back\nframes 2\nassert-screen MainCalendar\nadvance 1\n"), 0) << output.str();
  }

  // Books the week of the current month on the board by taps.
  void BookWeek(int32_t weekNumber) {
    const Month* month = player->CurrentMonth();
    ASSERT_NE(month, nullptr);
    ASSERT_EQ(Run("assert-screen MainCalendar\ntap " + Cell(weekNumber) + "\nassert-screen ShowSetup\nadvance 1\n"), 0)
        << output.str();
    ASSERT_TRUE(UIShowSetup::week.has_value());
    EXPECT_EQ(UIShowSetup::week->showID, month->weeks[static_cast<std::size_t>(weekNumber)].showID);
    BookEverySegmentByTaps();
    DismissPopUp();
    // A pay-per-view has no venue until one is picked from the card list.
    if (player->CurrentShow()->venueCard == 0) {
      platform::GameObject* pick = Find(Board()->GetGameObject(), "PickVenue");
      ASSERT_NE(pick, nullptr);
      ASSERT_EQ(Run("tap " + PathOf(pick) + "\nframes 1\nassert-screen CardView\n"), 0) << output.str();
      auto* list = controller->GetScreen(ScreenType::CardView)->GetComponent<UISelectorList>();
      platform::UIRecyclingCell* row = list->List()->ActiveCellAt(0);
      ASSERT_NE(row, nullptr) << "no venue offered";
      ASSERT_EQ(
          Run("tap " + PathOf(row->GetGameObject()->FindChild("Tile0")) + "\nframes 1\nassert-screen ShowSetup\n"), 0)
          << output.str();
      DismissPopUp();
      EXPECT_NE(player->CurrentShow()->venueCard, 0);
    }
  }

  static platform::GameObject* Find(platform::GameObject* object, std::string_view name) {
    if (object->Name() == name) return object;
    for (int i = 0; i < object->ChildCount(); ++i)
      if (platform::GameObject* found = Find(object->GetChild(i), name)) return found;
    return nullptr;
  }

  static int32_t Stored(const char* key) { return platform::KeyValueStore::Instance().GetInt(key, 0); }
};

TEST_F(EveryShowCountsTest, AMonthOfShowsIsCommittedWeekByWeekAndKept) {
  StartCareer();
  ChoosePayPerView();
  ChooseAngles();
  SwitchSkipShow(true);
  for (int32_t week = 0; week < 4; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    BookWeek(week);
    const int64_t cash = player->Cash();
    ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n"), 0) << output.str();
    const std::shared_ptr<Show> show = player->MyShows().at(static_cast<std::size_t>(week));
    EXPECT_TRUE(show->showFinished);
    EXPECT_EQ(player->Cash(), std::max<int64_t>(0, cash + show->showEarnings + show->xfactorEarnings));
    EXPECT_EQ(Stored("RateUs"), week + 1);
    EXPECT_EQ(Stored("PromoShow"), week + 1);
    EXPECT_EQ(player->MyAutofill().size(), static_cast<std::size_t>(week + 1));
    EXPECT_TRUE(UIResult::isFromBattle);
    ASSERT_EQ(Run("tap Canvas/SafeArea/ShowResults/Back\nassert-screen MainCalendar\n"), 0) << output.str();
    EXPECT_FALSE(UIResult::isFromBattle);
  }
  EXPECT_EQ(player->Month(), 1) << "the pay-per-view turned the month";
  EXPECT_EQ(Stored("Month"), 1);
  ASSERT_EQ(Run("assert-active Canvas/SafeArea/MonthReward\n"
                "assert-text Canvas/SafeArea/MonthReward/Box/Progress/ProgressLabel 1/12\n"
                "tap Canvas/SafeArea/MonthReward/Box/Close\n"
                "assert-inactive Canvas/SafeArea/MonthReward\n"),
            0)
      << output.str();

  // The next month: its pay-per-view first, then its angles (stored as the angles screen will),
  // then week 0 watched in the ring and skipped there.
  ChoosePayPerView();
  ASSERT_EQ(player->MyShows().size(), 5u);
  ChooseAngles();
  SwitchSkipShow(false);
  BookWeek(0);
  const int64_t cash = player->Cash();
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nadvance 1\nassert-active 1:Ring/Skip\n"
                "tap 1:Ring/Skip\nframes 2\nassert-screen ShowResults\n"),
            0)
      << output.str();
  const std::shared_ptr<Show> fifth = player->MyShows().at(4);
  EXPECT_EQ(player->Cash(), std::max<int64_t>(0, cash + fifth->showEarnings + fifth->xfactorEarnings));
  EXPECT_EQ(Stored("RateUs"), 5) << "one commit for the watched show";
  ASSERT_EQ(Run("advance 1\ntap Canvas/SafeArea/ShowResults/Back\nassert-screen MainCalendar\n"), 0) << output.str();
  const int32_t kept = player->Cash();

  // A restart reads the same career back from the store.
  Frames(1);
  player.reset();
  player = std::make_unique<PlayerController>();
  player->Start();
  player->Init();
  EXPECT_EQ(player->Cash(), kept);
  EXPECT_EQ(player->Month(), 1);
  ASSERT_EQ(player->MyShows().size(), 5u);
  for (const auto& show : player->MyShows()) EXPECT_TRUE(show && show->showFinished);
  EXPECT_EQ(player->MyAutofill().size(), 5u);
  EXPECT_EQ(Stored("RateUs"), 5);
}

// A career stored at the last week of May and of December: the pay-per-view is booked and played,
// and the closing shows the month panel over the calendar, or the year's pop-up with its cards.
TEST_F(EveryShowCountsTest, TheMonthPanelAndTheYearPopUpAsTheyLook) {
  namespace fs = std::filesystem;
  const fs::path screens = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  TempDir dir;
  StartCareer();
  struct Case {
    int32_t month;
    const char* shot;
    const char* shown;
    int skip;  // offered pay-per-views passed over: the roster books every segment of the one taken
  };
  for (const Case c :
       {Case{4, "month_panel", "Canvas/SafeArea/MonthReward", 0}, Case{11, "year_popup", "Canvas/SafeArea/PopUp", 1}}) {
    SCOPED_TRACE(c.shot);
    // The months before are played: their shows are finished in the list.
    player->SetMonth(c.month);
    ShowList& shows = player->MyShows();
    shows.clear();
    for (int32_t i = 0; i < c.month * 4 + 3; ++i) {
      auto played = std::make_shared<Show>();
      played->id = i;
      played->showFinished = true;
      played->venueCard = Show::STANDARD_VENUE;
      shows.push_back(played);
    }
    player->SaveMyShows();
    // The stored career is entered as the player does: MENU, then CONTINUE.
    ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Back\nframes 2\nassert-screen Main\n" + Continue()), 0)
        << output.str();
    ChoosePayPerView(c.skip);
    ASSERT_EQ(player->CurrentMonth()->weeks[3].showID, c.month * 4 + 3);
    platform::KeyValueStore::Instance().SetBool("SkipShow", true);
    if (c.month == 11) {
      // December's last cell asks for the year's awards first. Their screen is still a stand-in:
      // the test stores the year's awards as it will, and goes back to the calendar.
      ASSERT_EQ(Run("tap " + Cell(3) + "\nassert-screen Awards\n"), 0) << output.str();
      DismissPopUp();
      player->SetAwards({});
      ASSERT_EQ(Run("back\nframes 2\nassert-screen MainCalendar\nadvance 1\n"), 0) << output.str();
    }
    BookWeek(3);
    ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n"
                  "tap Canvas/SafeArea/ShowResults/Back\nassert-screen MainCalendar\nadvance 1.5\n"
                  "assert-active " +
                  std::string(c.shown) + "\nscreenshot " + (dir.Path() / c.shot).string() + ".png\n"),
              0)
        << output.str();
    ExpectLikeReference(dir.Path() / (std::string(c.shot) + ".png"), screens / ("ref_" + std::string(c.shot) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
    if (c.month == 4) {
      EXPECT_EQ(player->Month(), 5);
      ASSERT_EQ(Run("tap Canvas/SafeArea/MonthReward/Box/Close\n"), 0) << output.str();
    } else {
      EXPECT_EQ(player->Month(), 0);
      EXPECT_EQ(player->Year(), 1);
      EXPECT_TRUE(player->IsOwned(252));
      EXPECT_TRUE(player->IsOwned(697));
      EXPECT_EQ(popUp->message.Get()->Text(), UIResult::TOKEN_GIFT);
    }
  }
}

}  // namespace
}  // namespace tuvex::test
