// The month and year roll-over of the results commit and the closing of the results screen: the
// year end's currency and reward cards, the year pop-up, the championship step of a brand out of
// step, and the month panel over the calendar.
#include "platform/anim/Tweens.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "results/results_fixture.h"

namespace tuvex::test {
namespace {

// Drives the results screen in two steps that the tests check apart: Commit saves the show, turns
// the month or year and grants the gifts, and CloseResult then shows what was granted and picks
// the next screen. Flags such as isYearUnlock carry the news from the first step to the second, so
// they must be read before the screen is closed.
class YearRollOverTest : public ResultsTest {
 protected:
  // Commits the last show of the month and closes the results screen.
  void PlayMonthsLastShow() {
    // Week index 3 is the fourth and last of a month, the one that turns it. The second argument
    // is the number of shows already stored, so a cleared list starts again at 0.
    PlayedShow(3, static_cast<int32_t>(player->MyShows().size()));
    Commit(true);
  }
  // Keeps the selector's own order, so comparing the result with a list checks the order of the
  // cards as well as which they are.
  std::vector<int32_t> PopUpCards() const {
    std::vector<int32_t> ids;
    for (const auto& card : popUp->selector) ids.push_back(card->id);
    return ids;
  }
  std::string PopUpText() const { return popUp->message.Get()->Text(); }
  // Asks for the whole chain of parents to be active: a label that is itself switched on inside a
  // hidden row counts as not shown.
  bool Shown(const platform::Ref<platform::UILabel>& label) const {
    return label.Get()->GetGameObject()->ActiveInHierarchy();
  }
  bool Shown(const platform::Ref<platform::UIImage>& image) const {
    return image.Get()->GetGameObject()->ActiveInHierarchy();
  }
};

TEST_F(YearRollOverTest, TheMonthsLastShowTurnsTheMonth) {
  player->SetMonth(4);
  // Both flags start at the opposite of what the commit must leave, so a commit that does not
  // touch them fails.
  CalendarSession::Instance().isFedGenerated = true;
  platform::KeyValueStore::Instance().SetBool("IsAngle", true);
  PlayMonthsLastShow();
  EXPECT_EQ(player->Month(), 5);
  EXPECT_EQ(Int("Month"), 5);
  EXPECT_FALSE(CalendarSession::Instance().isFedGenerated) << "the rivals' news is made afresh";
  // The fallback is true, so a key that was merely deleted would fail too: the commit has to store
  // false.
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("IsAngle", true)) << "the new month's angles are due";
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("CanRedeemPower", false));
  EXPECT_FALSE(Screen()->isYearUnlock);
}

TEST_F(YearRollOverTest, ShowsBeforeTheLastLeaveTheMonth) {
  player->SetMonth(4);
  // Weeks 0, 1 and 2 are committed and week 3 is left out, so the month must stay at 4 and the
  // redeem key must not even be written.
  for (int32_t week = 0; week < 3; ++week) {
    PlayedShow(week, week);
    Commit(true);
  }
  EXPECT_EQ(player->Month(), 4);
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("CanRedeemPower"));
}

TEST_F(YearRollOverTest, TheYearEndGrantsItsCurrencyCardsAndPopUp) {
  // tokens and gimmicks are gains over the starting 5 and 2. owned is checked card by card after
  // the commit, while gifts is the exact list the pop-up shows, which can be shorter.
  struct Case {
    int32_t startYear, year;
    int32_t tokens, gimmicks;
    int32_t newYear;
    std::vector<int32_t> owned;
    std::vector<int32_t> gifts;
    std::string text;
  };
  // A 1990 start owns eleven cards, 252 to 262, plus six more after its first year, but only 262
  // is shown as the gift. The number follows the calendar year: 252 + (1990 - 1980) + 0 = 262.
  std::vector<int32_t> from1990;
  for (int32_t id = 252; id <= 262; ++id) from1990.push_back(id);
  for (const int32_t id : {697, 696, 717, 701, 707, 711}) from1990.push_back(id);
  // Year 19 of a 1980 start is the last one: it still pays a token and a gimmick point but gives
  // no cards, and the year goes back to 0 instead of on to 20.
  const std::vector<Case> cases{
      {1980, 0, 1, 0, 1, {252, 697}, {252, 697}, UIResult::TOKEN_GIFT},
      {1980, 1, 1, 1, 2, {253, 696}, {253, 696}, UIResult::TOKEN_GIMMICK_GIFT},
      {1980, 19, 1, 1, 0, {}, {}, UIResult::LAST_YEAR},
      {1990, 0, 1, 0, 1, from1990, {262}, UIResult::TOKEN_GIFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startYear) + " year " + std::to_string(c.year));
    player->MyShows().clear();
    // One player serves all the cases, so the cards of the case before are taken away first. Left
    // in place, they would satisfy the ownership checks without any grant.
    for (int32_t id = 252; id <= 270; ++id) player->RemoveCard(id);
    for (const int32_t id : {697, 696, 717, 701, 707, 711}) player->RemoveCard(id);
    player->SetStartYear(c.startYear);
    player->SetYear(c.year);
    // Months count from 0, so 11 is December and its last show ends the year as well as the month.
    player->SetMonth(11);
    player->SetTokens(5);
    player->SetGimmicks(2);
    // The year before has given its cards already.
    if (c.year == 1) player->AddCard(DataLoader::Instance().GetCard(252), true);
    PlayMonthsLastShow();
    EXPECT_EQ(player->Tokens(), 5 + c.tokens);
    EXPECT_EQ(player->Gimmicks(), 2 + c.gimmicks);
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->Year(), c.newYear);
    EXPECT_EQ(Int("Year"), c.newYear);
    EXPECT_TRUE(Screen()->isYearUnlock);
    // This is a calendar year, not an index: a 1980 start in year 1 unlocks 1980 + 1 + 1 = 1982.
    EXPECT_EQ(Screen()->unlockYear, c.startYear + c.year + 1);
    for (const int32_t id : c.owned) EXPECT_TRUE(player->IsOwned(id)) << id;

    Screen()->CloseResult();
    EXPECT_EQ(Current(), ScreenType::MainCalendar);
    ASSERT_TRUE(popUp->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PopUpText(), c.text);
    EXPECT_EQ(PopUpCards(), c.gifts);
    EXPECT_EQ(player->Tokens(), 5 + c.tokens) << "the year pop-up only shows the gift";
    EXPECT_FALSE(Screen()->isYearUnlock);
    EXPECT_FALSE(UIResult::isFromBattle);
    EXPECT_FALSE(Screen()->rewardPopUp.Get()->ActiveSelf()) << "no month panel at a year's end";
    // Hidden by hand so that the next case's check on the pop-up can pass only if its own closing
    // opens it.
    popUp->GetGameObject()->SetActive(false);
  }
}

TEST_F(YearRollOverTest, ABrandOutOfStepGetsNoCurrencyAndGoesToTheChampionships) {
  player->SetIsSecondActive(true);
  player->SFed() = PlayerController::SecondFed{};
  // The two brands' counts differ, 40 here against the single show played below, and that
  // difference holds the year's currency back. The year itself still turns.
  player->SFed()->synced2 = 40;
  player->SetMonth(11);
  player->SetTokens(5);
  // Set beforehand so that its removal shows: closing the screen towards the championships must
  // delete the key, not just store false.
  platform::KeyValueStore::Instance().SetBool("CHANGEDCHAMPIONWORLD", true);
  PlayMonthsLastShow();
  EXPECT_EQ(player->SFed()->synced1, 1) << "this brand has played one show";
  EXPECT_EQ(player->Tokens(), 5);
  EXPECT_EQ(player->Year(), 1);
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("CanRedeemPower"));
  Screen()->CloseResult();
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  EXPECT_FALSE(popUp->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("CHANGEDCHAMPIONWORLD"));
}

TEST_F(YearRollOverTest, TheMonthPanelShowsHowFarTheYearHasCome) {
  player->SetMonth(4);
  PlayMonthsLastShow();
  UIResult* screen = Screen();
  screen->CloseResult();
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  platform::GameObject* panel = screen->rewardPopUp.Get();
  ASSERT_TRUE(panel->ActiveInHierarchy()) << "the panel stays over the calendar";
  EXPECT_EQ(screen->progressLabel.Get()->Text(), "5/12");
  // Read before a frame has run: the label already says 5 while the bar still stands at the old
  // month, 4/12. It reaches 5/12 only as the frames pass.
  EXPECT_FLOAT_EQ(screen->progressBar.Get()->FillAmount(), 4.f / 12);
  Frames(40);
  EXPECT_FLOAT_EQ(screen->progressBar.Get()->FillAmount(), 5.f / 12);
  EXPECT_FLOAT_EQ(screen->gimmickReward.Get()->Alpha(), 0.2f) << "year 0 ends without a gimmick point";
  ASSERT_EQ(Run("tap Canvas/SafeArea/MonthReward/Box/Close\n"), 0) << output.str();
  EXPECT_FALSE(panel->ActiveSelf());

  // A reopened show's closing shows no panel.
  Commit(false);
  screen->CloseResult();
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(YearRollOverTest, TheMonthPanelNamesTheYearsRewards) {
  // venueAll and sponsorAll are the texts that replace a row, so they are compared only where that
  // row is hidden. An empty string means there is nothing to compare.
  struct Case {
    int32_t year;
    std::vector<int32_t> owned;
    bool venueRow, sponsorHead;
    std::string venueAll, sponsorAll;
  };
  // The order of the cases matters, because cards added for one stay owned in the next. The year's
  // sponsor card is 252 + year: year 6 looks for 258, which nobody has added, and year 18 for 270,
  // which its own case adds.
  const std::vector<Case> cases{
      {0, {}, true, true, "", ""},
      {0, {252, 697}, false, false, UIResult::PROCEED, UIResult::YEAR_COLLECTED},
      {6, {}, false, true, UIResult::SHOP_VENUES, ""},
      {18, {270}, false, false, UIResult::SHOP_VENUES, UIResult::ALL_SPONSORS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year " + std::to_string(c.year));
    player->MyShows().clear();
    player->SetYear(c.year);
    player->SetMonth(2);
    for (const int32_t id : c.owned) player->AddCard(DataLoader::Instance().GetCard(id), true);
    UIResult* screen = Screen() ? Screen() : nullptr;
    // Wipes the texts the case before left behind, so that a stale one cannot pass for a new one.
    // The guard covers a pass with no screen yet.
    if (screen) {
      screen->venueAll.Get()->SetText("");
      screen->sponsorAll.Get()->SetText("");
    }
    PlayMonthsLastShow();
    screen = Screen();
    screen->CloseResult();
    ASSERT_TRUE(screen->rewardPopUp.Get()->ActiveSelf());
    // The venue row is the parent of its heading, so the row's own switch is read here, where
    // Shown would also ask about everything above it.
    EXPECT_EQ(screen->venueHead.Get()->GetGameObject()->Parent()->ActiveSelf(), c.venueRow);
    EXPECT_EQ(Shown(screen->sponsorHead), c.sponsorHead);
    EXPECT_EQ(Shown(screen->venueAll), !c.venueRow);
    EXPECT_EQ(Shown(screen->sponsorAll), !c.sponsorHead);
    if (c.venueRow) EXPECT_EQ(screen->venueLabel.Get()->Text(), DataLoader::Instance().GetCard(697)->name);
    if (c.sponsorHead)
      EXPECT_EQ(screen->sponsorLabel.Get()->Text(), DataLoader::Instance().GetCard(252 + c.year)->name);
    if (!c.venueRow) EXPECT_EQ(screen->venueAll.Get()->Text(), c.venueAll);
    if (!c.sponsorHead) EXPECT_EQ(screen->sponsorAll.Get()->Text(), c.sponsorAll);
    // Closes the panel so that the next case has to open it again.
    screen->CloseReward();
  }
}

}  // namespace
}  // namespace tuvex::test
