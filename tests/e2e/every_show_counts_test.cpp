// Every show counts, end to end. The game executable from a new game set up by taps: each week
// of a month booked on the board by taps and played straight to the results ("SkipShow"), whose
// commit pays and records it; the month's last show turns the month and its closing shows the
// month panel over the calendar. The next month's first show is watched: Start, the ring's SKIP,
// one commit. A second run reads it all back, and the server holds the uploaded cash. The month
// panel's and the year pop-up's pictures come from careers stored at May's and December's last
// week in the game's own main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CalendarScreens.h"
#include "data/show/Show.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/UIRuntime.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/show_booking_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

// The game executable from a new game: each week of the month booked on the board by taps and
// played straight to its results ("SkipShow"), whose commit pays it and counts it; the month's
// pay-per-view turns the month; the next month's pay-per-view chosen, its angles, and its week 0
// watched with "SkipShow" off: Start, the ring's SKIP, one commit. A second run of the game on
// the same data folder reads it all back, and the server holds the uploaded cash.
class EveryShowCountsGameTest : public PlayedMonthFixture {
 protected:
  EveryShowCountsGameTest() : PlayedMonthFixture("G:3535", "35") {}

  // The path of the pay-per-view choice's option that the run dumped, after skip others: the
  // types still offered, but 12 and 15, which ask for more wrestlers than a new roster holds.
  static std::string PayPerViewOption(const std::string& output, int skip) {
    const std::vector<ObjectDump> choices = ObjectDump::All(output, "Canvas/SafeArea/AddP4V(Clone)");
    if (choices.empty()) return "";
    const ObjectDump& choice = choices.back();
    const int content = choice.Find("Box/List/Viewport/Content");
    if (content < 0) return "";
    for (const int row : choice.ActiveChildren(content)) {
      const std::string& name = choice.Name(row);
      if (name.rfind("Option", 0) == 0 && name != "Option12" && name != "Option15" && skip-- == 0)
        return choice.Path(row);
    }
    return "";
  }
};

TEST_F(EveryShowCountsGameTest, AMonthOfShowsIsCommittedWeekByWeekAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + "dump-store\n" + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  std::map<std::string, std::string> store = DumpedStore(output);

  for (int week = 0; week < 4; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    const std::string name = "week" + std::to_string(week);
    const std::optional<ObjectDump> board = Board(output, name);
    ASSERT_TRUE(board);
    const std::optional<int32_t> cash = Cash(store);
    ASSERT_TRUE(cash);
    // The store as the commit left it, read before anything else runs; then the next board.
    // After the pay-per-view, the month's panel stands over the next month's calendar.
    const std::string after =
        "dump-store\n" + (week < 3 ? DumpBoard(WeekCell(week + 1))
                                   : "assert-active Canvas/SafeArea/MonthReward\n"
                                     "assert-text Canvas/SafeArea/MonthReward/Box/Progress/ProgressLabel 1/12\n"
                                     "tap Canvas/SafeArea/MonthReward/Box/Close\nframes 2\n"
                                     "assert-inactive Canvas/SafeArea/MonthReward\nwait-until net-idle 20\n");
    output = PlayShow(*board, WeekCell(week), week > 0, after, name, week % 3);
    ASSERT_FALSE(output.empty());
    store = DumpedStore(output);
    const ShowList shows = Shows(store);
    ASSERT_EQ(shows.size(), static_cast<std::size_t>(week + 1));
    const std::shared_ptr<Show>& show = shows.back();
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->showFinished);
    EXPECT_EQ(Cash(store), std::max<int64_t>(0, *cash + show->showEarnings + show->xfactorEarnings));
    EXPECT_EQ(Int(store, "RateUs"), week + 1);
    EXPECT_EQ(Int(store, "PromoShow"), week + 1);
    EXPECT_EQ(Autofill(store).size(), static_cast<std::size_t>(week + 1));
  }
  EXPECT_EQ(Int(store, "Month"), 1) << "the pay-per-view turned the month";

  // The next month's pay-per-view chosen
  // (the first type it still offers with a roster this size), and its first cell opens the angles.
  output =
      RunGame(Continue(true) + "assert-text " + std::string(CALENDAR) + "Month FEBRUARY\ntap " + WeekCell(3) +
                  "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\ndump-tree Canvas/SafeArea/AddP4V(Clone)\n",
              "month1-choice");
  ASSERT_FALSE(output.empty());
  const std::string option = PayPerViewOption(output, 0);
  ASSERT_FALSE(option.empty()) << "no pay-per-view offered";
  output = RunGame(Continue(true) + "tap " + WeekCell(3) + "\nadvance 1\ntap " + option +
                       "\nassert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
                       "assert-screen MainCalendar\nadvance 1\ntap " +
                       WeekCell(0) + "\nassert-screen Angles\nback\nframes 2\nassert-screen MainCalendar\n" +
                       SwitchSkipShow(false),
                   "month1-angles");
  ASSERT_FALSE(output.empty());

  // Week 0 of the new month, watched: Start, the ring's SKIP, one commit.
  output = RunGame(Continue(true) + NoAnglesChosen() + "dump-store\n" + DumpBoard(WeekCell(0)), "month1-board");
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  const std::optional<int32_t> cash = Cash(store);
  ASSERT_TRUE(cash);
  ASSERT_EQ(Shows(store).size(), 5u);
  const std::optional<ObjectDump> board = Board(output, "month1");
  ASSERT_TRUE(board);
  output = PlayShow(*board, WeekCell(0), true, "dump-store\nwait-until net-idle 20\n", "month1-week0", 1, true);
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 5u);
  ASSERT_TRUE(shows[4]);
  EXPECT_TRUE(shows[4]->showFinished);
  const int64_t kept = std::max<int64_t>(0, *cash + shows[4]->showEarnings + shows[4]->xfactorEarnings);
  EXPECT_EQ(Cash(store), kept);
  EXPECT_EQ(Int(store, "RateUs"), 5) << "one commit for the watched show";
  EXPECT_EQ(Int(store, "PromoShow"), 5);

  // A restart keeps all: a second run entered by CONTINUE sees the same cash, shows and month.
  output = RunGame(Continue(true) + "assert-player Cash " + std::to_string(kept) +
                       "\nassert-store Month 1\n"
                       "assert-store PromoShow 5\nassert-text " +
                       CALENDAR +
                       "Month FEBRUARY\n"
                       "assert-active " +
                       CALENDAR + "Weeks/Week0/Button/Face/Earnings\n",
                   "restart");
  ASSERT_FALSE(output.empty());
  // Signed in, the commit uploaded the save: the server holds the new cash.
  EXPECT_EQ(Helper::Decrypt(StoredField("Cash")), std::to_string(kept));
}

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
      ASSERT_FALSE(CardPicking::Listed().empty()) << "no venue offered";
      ASSERT_EQ(Run(CardPicking::PickListed(0) + "assert-screen ShowSetup\n"), 0) << output.str();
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
