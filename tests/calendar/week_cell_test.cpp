// The week cells as the calendar draws them and what a tap on each opens: the results of a
// finished week, the board of the next one, the preview of a later one, the angles, the
// pay-per-view choice and, in December, the awards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "calendar_fixture.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIResultSeam.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIImage.h"

namespace tuvex::test {
namespace {

// Checks week cells from stored state to screen: a test fills the player's month, programme and
// shows and the flags in this store, opens the calendar, reads the cells, then taps one. A tap is
// judged by the screen it opens and by what it leaves in BookingSession, either a week to book or
// a preview. The state has to be in place before OpenCalendar, so tests that change it later open
// the calendar again. Months count from 0 and hold four weeks, which makes a show's number 4 x
// month + cell.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

class WeekCellTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    player->SetGameMode(GameMode::CLASSIC);
    // Takes the first two ids the catalogue yields. Zero stands for "not found yet", so this
    // relies on wrestler ids not being 0.
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (winner == 0)
        winner = id;
      else if (second == 0)
        second = id;
    }
    // The second id is filled after the first, so this one check covers both.
    ASSERT_NE(second, 0) << "the small catalogue has two wrestlers";
  }
  // Fires the click handlers directly, without testing whether the button could be reached;
  // whether it is on has to be checked separately through ButtonOn.
  void Tap(int i) { Cell(i)->weekButton.Get()->onClick.Invoke(); }
  int32_t winner = 0;
  int32_t second = 0;
};

TEST_F(WeekCellTest, AMonthUnderWayOpensResultsTheBoardAndPreviews) {
  player->SetMonth(1);
  SetProgramme(1, 2);
  // Marks the month's angles as chosen. Without it the first cell asks for them instead of
  // offering its show, as the next test checks.
  Store().SetBool("IsAngle", true);
  AddFinishedShows(4);
  // Four shows fill month 0, so this one is number 4 and lands in the first cell of month 1.
  auto last = Finished({winner}, -400);
  last->xfactorEarnings = 150;
  player->MyShows().push_back(last);
  OpenCalendar();

  EXPECT_EQ(Label(0), "BIG WINNER!");
  // The extra earnings count towards the total: -400 + 150 = -250. A loss is red, with the minus
  // sign before the currency sign.
  EXPECT_EQ(Cell(0)->showEarnings.Get()->Text(), "EARNED: <color=#FF606C>-$ 250</color>");
  EXPECT_TRUE(Cell(0)->showEarnings.Get()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Cell(0)->head.Get()->ActiveSelf());
  EXPECT_TRUE(Cell(0)->heads[0].Get()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Cell(0)->heads[1].Get()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Label(1), "UP NEXT!");
  EXPECT_EQ(Label(2), "PREVIEW!");
  EXPECT_EQ(Label(3), "PREVIEW!");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(MessageShown(i)) << i;

  Tap(0);
  EXPECT_EQ(Opened(), ScreenType::ShowResults);
  EXPECT_EQ(fakes->results, std::vector<bool>{false}) << "shown, not committed again";
  ASSERT_TRUE(BookingSession::Instance().week);
  EXPECT_EQ(BookingSession::Instance().week->showID, 4);

  // The results screen answers its seam only once it has first opened (in a fresh run, the
  // first results shown are these), so the cell asks it after opening it.
  OpenCalendar();
  // Stays empty if the cell does not ask the seam, which also fails the comparison below.
  std::optional<ScreenType> openWhenAsked;
  UIResultSeam::setResultsData.Register([&](bool) { openWhenAsked = Opened(); });
  Tap(0);
  // Replaces the probe, which holds a reference to a local variable and must not be called once
  // this test has returned.
  UIResultSeam::setResultsData.Register([this](bool played) { fakes->results.push_back(played); });
  EXPECT_EQ(openWhenAsked, ScreenType::ShowResults);

  OpenCalendar();
  Tap(1);
  EXPECT_EQ(Opened(), ScreenType::ShowSetup);
  EXPECT_EQ(BookingSession::Instance().week->showID, 5);
  EXPECT_TRUE(BookingSession::Instance().playIntro);

  for (int i : {2, 3}) {
    OpenCalendar();
    Tap(i);
    EXPECT_EQ(Opened(), ScreenType::ShowPreview) << i;
    // The tap on the second cell left a week in the session, so an empty one here shows that it
    // does not linger beside a preview.
    EXPECT_FALSE(BookingSession::Instance().week) << i;
    ASSERT_TRUE(BookingSession::Instance().preview) << i;
    // The same 2 that was passed to SetProgramme: a preview has no show of its own yet and takes
    // its type from the month's programme.
    EXPECT_EQ(BookingSession::Instance().preview->showTypeID, 2);
    EXPECT_EQ(BookingSession::Instance().preview->week, i);
    EXPECT_FALSE(BookingSession::Instance().preview->choosing);
  }
}

// The programme is set but the angle flag is not, so the request falls on the first cell alone and
// its tap leads to the angles, not the board.
TEST_F(WeekCellTest, WithoutTheMonthsAnglesTheFirstCellAsksForThem) {
  player->SetMonth(1);
  SetProgramme(1, 2);
  AddFinishedShows(4);
  OpenCalendar();
  EXPECT_TRUE(MessageShown(0));
  EXPECT_EQ(Cell(0)->selectType.Get()->Text(), "<color=white>TAP BOX TO\nSELECT YOUR</color>\nMONTHLY ANGLES!");
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(MessageShown(i)) << i;
  Tap(0);
  EXPECT_EQ(Opened(), ScreenType::Angles);
}

// No programme is set here, and that request takes the place of the normal label on all four
// cells, whichever week is next.
TEST_F(WeekCellTest, WithoutAProgrammeEveryOpenCellAsksForThePayPerView) {
  player->SetMonth(1);
  AddFinishedShows(4);
  OpenCalendar();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Cell(i)->ButtonOn()) << i;
    ASSERT_TRUE(MessageShown(i)) << i;
    EXPECT_EQ(Cell(i)->selectType.Get()->Text(), "<color=white>TAP ANY BOX TO\nSELECT THIS</color>\nMONTH'S P4V SHOW!");
  }
  for (int i = 0; i < 4; ++i) {
    OpenCalendar();
    Tap(i);
    EXPECT_NE(engine->FindPath("Canvas/SafeArea/AddP4V(Clone)"), nullptr) << "cell " << i << " opens the choice";
    platform::Destroy(engine->FindPath("Canvas/SafeArea/AddP4V(Clone)"));
    // Destruction takes effect at the end of a frame. Without this step the next pass could find
    // the old popup and succeed although its cell opened nothing.
    Frames(1);
  }
  player->SetGameMode(GameMode::PROGRAMM);
  // Leaves the calendar so that opening it again draws the cells under the new mode.
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_EQ(Cell(2)->selectType.Get()->Text(), "<color=white>TAP ANY BOX TO\nSELECT YOUR</color>\nMONTHLY PROGRAM!");
}

// The winners come from the main event even when other segments follow it. Each case adds a
// different tail to the same show, and the label and heads must not change.
TEST_F(WeekCellTest, AFinishedShowShowsItsMainEventsWinners) {
  const struct {
    const char* what;
    std::vector<Segment> tail;
    std::string label;
    int heads;
  } cases[] = {
      {"a tag team main event", {}, "BIG WINNERS!", 2},
      {"a skit after the main event",
       {[] {
         Segment s;
         s.segmentType = Segment::SegmentType::SKIT;
         return s;
       }()},
       "BIG WINNERS!",
       2},
      {"a disqualified match after it",
       {[this] {
         // This match has a single winner, so picking it as the main event by mistake would give
         // "BIG WINNER!" and one head.
         Segment s;
         s.winnerIDs = {winner};
         s.DisQualify = 1;
         return s;
       }()},
       "BIG WINNERS!",
       2},
  };
  for (const auto& c : cases) {
    // Keeps the new show at number 0, so that it belongs to the first cell in each pass.
    player->MyShows().clear();
    auto show = Finished({winner, second}, 0);
    for (const Segment& s : c.tail) show->segments.push_back(s);
    player->MyShows().push_back(show);
    SetProgramme(0, 1);
    controller->Open(ScreenType::Main);
    OpenCalendar();
    EXPECT_EQ(Label(0), c.label) << c.what;
    // Counts the visible heads instead of checking fixed places, so surplus heads fail the test
    // too.
    int shown = 0;
    for (const auto& head : Cell(0)->heads) shown += head.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.heads) << c.what;
    // Zero takes the green form without a minus sign; red is for losses.
    EXPECT_EQ(Cell(0)->showEarnings.Get()->Text(), "EARNED: <color=#60FFA9>$ 0</color>") << c.what;
  }
}

TEST_F(WeekCellTest, APlayableTitleMatchFeaturesItsHolders) {
  SetProgramme(0, 1);
  Store().SetBool("IsAngle", true);
  auto show = std::make_shared<Show>();
  Segment title;
  title.isTitleMatch = true;
  title.titleMatchType = Segment::TitleMatchType::TAG;
  show->segments = {title};
  player->MyShows().push_back(show);
  // The cast gives null if the card is not a wrestler, hence the check before the pair is made
  // champions.
  auto one = std::dynamic_pointer_cast<WrestlerBaseCard>(DataLoader::Instance().GetCard(winner));
  auto two = std::dynamic_pointer_cast<WrestlerBaseCard>(DataLoader::Instance().GetCard(second));
  ASSERT_TRUE(one && two);
  player->champions.Add(Segment::TitleMatchType::TAG, {one, two});
  OpenCalendar();
  EXPECT_EQ(Label(0), "FEATURING!");
  // One belt per holder: the tag title has two, so the third stays hidden.
  EXPECT_TRUE(Cell(0)->belts[0].Get()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Cell(0)->belts[1].Get()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Cell(0)->belts[2].Get()->GetGameObject()->ActiveSelf());

  // A title above the featured ones keeps the heads off and the plain label.
  player->MyShows()[0]->segments[0].titleMatchType = Segment::TitleMatchType::TAG2;
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_EQ(Label(0), "UP NEXT!");
  EXPECT_FALSE(Cell(0)->head.Get()->ActiveSelf());
}

TEST_F(WeekCellTest, TheDecemberPayPerViewOpensTheAwardsFirst) {
  player->SetMonth(11);
  SetProgramme(11, 3);
  Store().SetBool("IsAngle", true);
  // 4 x 11 + 3 = 47 finished shows make the fourth cell of December the next one to play.
  AddFinishedShows(47);
  OpenCalendar();
  ASSERT_EQ(Label(3), "UP NEXT!");
  Tap(3);
  EXPECT_EQ(Opened(), ScreenType::Awards);
  // Stops the test here if no message was sent, since back() on an empty vector is undefined.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), UIWeek::DECEMBER_AWARDS);
}

TEST_F(WeekCellTest, TheHouseCellShowsItsPrice) {
  OpenCalendar();
  EXPECT_EQ(House()->selectType.Get()->Text(), "$ 5k");
  EXPECT_TRUE(Cell(0)->locked.Get()->ActiveSelf()) << "a week without a show shows the lock face";
  // Moves on to a month whose weeks are not open yet, which turns the label of an ordinary cell
  // into the locked text.
  Calendar()->MonthForward();
  EXPECT_EQ(Label(1), "\nLOCKED!") << "a week that cannot be opened";
  // This flag lowers the price from 5k to 4k. The cell is read again after the calendar has been
  // left and reopened.
  Store().SetBool("UsedInternalCheatMARBLEFEN", true);
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_EQ(House()->selectType.Get()->Text(), "$ 4k");
}

}  // namespace
}  // namespace tuvex::test
