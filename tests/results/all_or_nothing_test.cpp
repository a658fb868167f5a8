// The results commit is kept whole or not at all, and only once per show: a step that fails
// leaves the store and the player state as they were, a second commit of the same show pays
// nothing, and the merch unlock's pop-up goes with a failed commit.
#include <stdexcept>

#include "results/results_fixture.h"
#include "shell/ShowHandOverScene.h"

namespace tuvex::test {
namespace {

// Each pass injects one failure, checks that nothing moved, then replays the same stored show with
// the hook gone. The expected cash and date are absolute, while tokens and RateUs carry over from
// pass to pass and are compared with a value read beforehand.
TEST_F(ResultsTest, AFailingStepLeavesEverythingAsItWasAndTheReplayCommitsOnce) {
  for (const int failing : {4, 11, 14, 16, 18}) {
    SCOPED_TRACE("step " + std::to_string(failing));
    player->MyShows().clear();
    CalendarSession::Instance() = {};
    player->SetMonth(11);
    player->SetCash(1000);
    const int32_t tokens = player->Tokens();
    PlayedShow(3, 3);
    // The finished show is stored, so that the reloaded state still has it to commit again.
    player->SaveMyShows();
    // Taken after the save, so the state to return to already holds the finished show.
    const std::string before = Dump();
    UIResult::stepHook = [failing](int step) {
      if (step == failing) throw std::runtime_error("injected");
    };
    platform::ClearLogRing();
    Commit(true);
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(LogContains("the save is not uploaded")) << "no upload starts for a commit not kept";
    EXPECT_EQ(player->Cash(), 1000) << "the player state is read back";
    EXPECT_EQ(player->Month(), 11);
    EXPECT_EQ(player->Year(), 0);
    EXPECT_EQ(player->Tokens(), tokens);
    EXPECT_FALSE(Screen()->isYearUnlock);
    EXPECT_FALSE(CalendarSession::Instance().isTVReward);
    EXPECT_FALSE(UIResult::isFromBattle);
    EXPECT_TRUE(LogContains("the commit failed; the week stays unplayed"));

    // With the hook still set, the replay would throw at the same step again.
    UIResult::stepHook = nullptr;
    const int32_t rateUs = Int("RateUs");
    // The first commit pays 600 on top of 1000 and rolls month 11 over to month 0 of year 1. The
    // second must add nothing, so the totals below are those of a single commit.
    Commit(true);
    Commit(true);
    EXPECT_EQ(player->Cash(), 1600);
    EXPECT_EQ(Int("RateUs"), rateUs + 1);
    EXPECT_EQ(player->Month(), 0);
    EXPECT_EQ(player->Year(), 1);
    EXPECT_EQ(player->Tokens(), tokens + 1);
    // Back to December of year 0 for the next case.
    player->SetYear(0);
    // The next pass expects this flag to be false after its failed commit, so nothing from this
    // replay may linger.
    Screen()->isYearUnlock = false;
  }
}

TEST_F(ResultsTest, ASecondCommitOfTheSameShowPaysNothing) {
  player->SetCash(1000);
  player->SetMonth(3);
  PlayedShow(3, 0);
  Commit(true);
  const std::string once = Dump();
  platform::ClearLogRing();
  Commit(true);
  EXPECT_EQ(Dump(), once);
  EXPECT_EQ(player->Cash(), 1600);
  EXPECT_EQ(player->Month(), 4);
  EXPECT_TRUE(LogContains("this show has been committed already"));
}

TEST_F(ResultsTest, TheShowsEndReachedTwicePaysOnce) {
  ShowHandOverScene* handOver = ShowHandOverScene::Instance();
  ASSERT_NE(handOver, nullptr);
  player->SetCash(1000);
  player->SetMonth(3);
  PlayedShow(3, 0);
  // The two calls come back to back, with no frame run between them.
  handOver->EndAnimationDemo();
  handOver->EndAnimationDemo();
  Frames(3);
  EXPECT_EQ(Current(), ScreenType::ShowResults);
  EXPECT_EQ(player->Cash(), 1600);
  EXPECT_EQ(player->Month(), 4);
  EXPECT_EQ(Int("RateUs"), 1);
}

TEST_F(ResultsTest, AWrestlerAtHisPeakUnlocksHisMerchAndAFailedCommitTakesThePopUpBack) {
  const DataLoader& catalogue = DataLoader::Instance();
  std::shared_ptr<FlavorBaseCard> merch;
  // The first flavor card whose MaxOut names a wrestler in the catalogue will do; 0 means the card
  // has no such tie.
  for (const auto& [id, flavor] : catalogue.flavors)
    if (flavor->unlockRequirements.MaxOut != 0 && catalogue.wrestlers.Find(flavor->unlockRequirements.MaxOut)) {
      merch = flavor;
      break;
    }
  ASSERT_NE(merch, nullptr) << "the catalogue has merch tied to a wrestler";
  const int32_t star = merch->unlockRequirements.MaxOut;
  // The failing pass has to come first: once a commit is kept the merch is owned, and the check
  // that it is not owned could no longer hold.
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "failing" : "kept");
    player->MyShows().clear();
    const auto show = PlayedShow(0, 0);
    player->AddCard(*catalogue.wrestlers.Find(star), true);
    const auto wrestler = player->GetWrestlerCard(star);
    auto& stats = wrestler->currentStats;
    stats.MicBase = stats.MicMax;
    stats.PopBase = stats.PopMax;
    stats.SkillBase = stats.SkillMax;
    // The same card goes into the booked slot, the side and the winners, so the raised stats
    // belong to the wrestler who won.
    show->segments[0].cards[2] = wrestler;
    show->segments[0].team1 = {wrestler};
    show->segments[0].winners = {wrestler};
    UIResult::stepHook = [fails](int step) {
      if (fails && step == 12) throw std::runtime_error("injected");
    };
    Commit(true);
    EXPECT_EQ(popUp->GetGameObject()->ActiveSelf(), !fails);
    EXPECT_EQ(player->IsOwned(merch->id), !fails);
    if (!fails) EXPECT_EQ(popUp->message.Get()->Text(), UIResult::MERCH_UNLOCKED);
  }
}

}  // namespace
}  // namespace tuvex::test
