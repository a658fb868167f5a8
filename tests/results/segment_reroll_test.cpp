// The segment reroll on the results screen: when it is offered, its refusals, the new result
// (rating, weakened winners, the other controls), switching between the results, and what keeping
// one does to cash, champions, injuries, skill and the saves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/LayoutElement.h"
#include "platform/widgets/Ads.h"
#include "platform/widgets/RewardedAd.h"
#include "results/UIResult.h"
#include "results/UISegmentReroll.h"
#include "results_fixture.h"
#include "shell/AdController.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using TitleType = Segment::TitleMatchType;

// Most tests take the same path: Played commits a show, Control finds a panel's reroll control,
// Reroll replaces the segment's result, and Preroll or Select then switches between the two
// results or keeps one.
class SegmentRerollTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    platform::Ads::Reset();
    // The fixture books this card straight from the catalogue; here the player owns it as well.
    player->AddCard(DataLoader::Instance().GetCard(Segment::STANDARD_MATCH_CARD), true);
  }
  void TearDown() override {
    // The hook and the tutorial state outlive a test. A hook that throws, left in place, would
    // break the saves of the next one.
    UISegmentReroll::saveHook = nullptr;
    TutorialState::SwitchOff();
    ResultsTest::TearDown();
  }

  // A played weekly show of two singles matches (rated 20 and 10), committed on the results
  // screen; `change` adjusts the first match before the commit.
  std::shared_ptr<Show> Played(const std::function<void(Segment&)>& change = nullptr, int32_t week = 0) {
    auto show = PlayedShow(week, 0, 5000, 0);
    // 3000 + 1000 makes the gross of 4000 that the test of the show's earnings counts on.
    show->ticketCost = 3000;
    show->sponsorCost = 1000;
    show->segments[0].segmentRating = 20;
    show->segments.push_back(Match(2, 3));
    show->segments[1].segmentRating = 10;
    // The change comes after the second segment is pushed, because growing the list can move the
    // first and would leave a reference to it dangling. It comes before the commit, which then
    // writes the ids and pending champions from the adjusted match.
    if (change) change(show->segments[0]);
    Commit(true);
    Frames(2);
    return show;
  }

  UISegmentReroll* Control(std::size_t panel) const {
    UIResult* screen = Screen();
    if (!screen || panel >= screen->results.size() || !screen->results[panel].Get()) return nullptr;
    // The search includes inactive objects, since several tests need the control just when it is
    // hidden. A null result means no screen, no such panel or no control in it.
    return screen->results[panel]->GetComponentInChildren<UISegmentReroll>(true);
  }

  // The reroll as the ad's reward starts it, run to the end of its animation.
  void Reroll(UISegmentReroll* control) {
    control->DoReroll();
    // Eighty frames outlast the animation, after which input is back and the choice is shown.
    Frames(80);
  }

  std::shared_ptr<WrestlerBaseCard> Owned(const Segment& s, std::size_t slot) const {
    // The lookup goes by id because a rerolled segment may hold a copy of the card, while the id
    // leads to the player's own.
    return player->GetWrestlerCard(s.cardIDs[slot]);
  }
};

TEST_F(SegmentRerollTest, OfferedOnlyAfterAPlayedWeeklyShowAndTheRowGrows) {
  Played();
  UISegmentReroll* control = Control(0);
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->GetGameObject()->ActiveSelf());
  EXPECT_EQ(control->segmentIndex, 0);
  EXPECT_EQ(Control(1)->segmentIndex, 1);
  auto* row = Screen()->results[0]->GetComponent<platform::LayoutElement>();
  // A row is 300 high; the control adds its own growth when it is offered.
  EXPECT_FLOAT_EQ(row->PreferredHeight(), 300 + UISegmentReroll::ROW_GROWTH);
  EXPECT_FALSE(control->select->ActiveSelf());
  EXPECT_FALSE(control->preroll->ActiveSelf());

  struct Case {
    const char* name;
    bool played;
    int32_t week;
    bool tutorial;
  };
  // Each case breaks one condition: the show was just played, it is a weekly one, and no tutorial
  // is running. The control still exists then but is switched off.
  for (const Case& c : std::vector<Case>{{"a reopened show", false, 0, false},
                                         {"a house show", true, Week::HOUSE_SHOW, false},
                                         {"the tutorial", true, 0, true}}) {
    SCOPED_TRACE(c.name);
    TutorialState::Instance().running = c.tutorial;
    auto show = PlayedShow(c.week, 1, 500, 0);
    Commit(c.played);
    Frames(2);
    UISegmentReroll* hidden = Control(0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    TutorialState::SwitchOff();
  }
}

TEST_F(SegmentRerollTest, RefusalsNameWhatCannotBeRerolled) {
  auto show = Played();
  // These two choices decide the belt cases below: UNISEX is accepted as chosen, LADIES as fixed,
  // and CRUISERWEIGHT is neither, so it is refused even without the title match flag.
  player->SetChampOneType(TitleType::HARDCORE);
  player->SetChampTwoType(TitleType::UNISEX);
  struct Case {
    const char* name;
    std::function<void(Segment&)> change;
    std::string refusal;
  };
  // An empty refusal means the segment may be rerolled. The contender battle royal is refused for
  // its program flag, as the plain one shows, and among tournament matches the semifinal is
  // refused but both finals are not.
  const std::vector<Case> cases{
      {"a plain match", [](Segment&) {}, ""},
      {"a semifinal", [](Segment& s) { s.isTournamentMatch = true; s.segmentTournament = Segment::Tournament::AB; },
       UISegmentReroll::TOURNAMENT},
      {"a final", [](Segment& s) { s.isTournamentMatch = true; s.segmentTournament = Segment::Tournament::FINAL; }, ""},
      {"the A/B final", [](Segment& s) { s.isTournamentMatch = true; s.segmentTournament = Segment::Tournament::ABFINAL; },
       ""},
      {"the contender battle royal",
       [](Segment& s) { s.segmentType = SegmentType::BATTLE_ROYAL_10; s.segmentProgram = true; },
       UISegmentReroll::AFFECTS_OTHERS},
      {"an ordinary battle royal", [](Segment& s) { s.segmentType = SegmentType::BATTLE_ROYAL_20; }, ""},
      {"a no-contest sponsor", [](Segment& s) { s.cardIDs[1] = 589; }, UISegmentReroll::NO_CONTEST},
      {"another sponsor", [](Segment& s) { s.cardIDs[1] = 588; }, ""},
      {"a belt of the chosen two", [](Segment& s) { s.titleMatchType = TitleType::UNISEX; }, ""},
      {"a belt outside the fixed and chosen ones, title match or not",
       [](Segment& s) { s.titleMatchType = TitleType::CRUISERWEIGHT; }, UISegmentReroll::GONE_BELT},
      {"a fixed belt", [](Segment& s) { s.titleMatchType = TitleType::LADIES; }, ""},
  };
  ASSERT_TRUE(DataLoader::Instance().flavors.Contains(589));
  // A copy taken before the loop undoes each case's change, so no flag carries over to the next.
  const Segment original = show->segments[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show->segments[0] = original;
    c.change(show->segments[0]);
    // The segment is changed in place and nothing is committed again: the control reads the show's
    // current segment each time it is asked.
    EXPECT_EQ(Control(0)->Refusal(), c.refusal);
  }
  show->segments[0].cardIDs[1] = 589;
  Control(0)->Reroll();
  Frames(1);
  // The refusal may surface in the log or as a pop-up; either one passes.
  EXPECT_TRUE(LogContains(UISegmentReroll::NO_CONTEST) || engine->FindPath("Canvas/SafeArea/PopUp") != nullptr);
  EXPECT_FALSE(Control(0)->rerollSegment) << "a refusal changes nothing";
}

TEST_F(SegmentRerollTest, TheNewRatingIsTheFirstPlusAWholeNumberWithinFour) {
  for (const int seed : {2, 5, 9, 14, 23}) {
    SCOPED_TRACE(seed);
    // The seed doubles as the show's place in the list. As the seeds rise, each round gets a fresh
    // show behind the earlier ones.
    auto show = PlayedShow(0, seed, 5000, 0);
    show->segments[0].segmentRating = 20;
    Commit(true);
    Frames(2);
    // Seeding after the commit leaves the draws of the reroll alone to depend on the seed.
    platform::SeedRandom(static_cast<uint32_t>(seed));
    Reroll(Control(0));
    const float change = show->segments[0].segmentRating - 20;
    // A first rating of 20 makes the difference exact in floating point, so a fraction here would
    // come from the reroll and not from the subtraction.
    EXPECT_EQ(change, std::round(change));
    EXPECT_LE(std::abs(change), 4.0f);
  }
}

TEST_F(SegmentRerollTest, ARerollDisablesTheOthersAndOffersTheChoice) {
  auto show = Played();
  UISegmentReroll* control = Control(0);
  control->DoReroll();
  Frames(1);
  EXPECT_FALSE(UIController::Instance()->eventSystem->Enabled()) << "input waits for the animation";
  EXPECT_FALSE(Control(1)->button->IsInteractable());
  Frames(80);
  EXPECT_TRUE(UIController::Instance()->eventSystem->Enabled());
  EXPECT_FALSE(control->GetGameObject()->ActiveSelf()) << "the reroll button gives way to the choice";
  EXPECT_TRUE(control->select->ActiveSelf());
  EXPECT_TRUE(control->preroll->ActiveSelf());
  EXPECT_TRUE(UISegmentReroll::IsSelectPending(Screen()->GetGameObject()));
  ASSERT_TRUE(control->rerollSegment);
  // After a reroll the show holds the new result and rerollSegment holds the first one, here still
  // rated 20. That is what lets Preroll bring it back.
  EXPECT_FLOAT_EQ(control->rerollSegment->segmentRating, 20);
  EXPECT_TRUE(UIResult::isFinisherBlock);
  // The second control is called directly, past its disabled button, so the rule has to hold in
  // the method as well as in the button.
  Control(1)->DoReroll();
  Frames(3);
  EXPECT_FALSE(Control(1)->rerollSegment) << "only one segment of a show is rerolled";
}

// Slot 2 holds the first result's winner and slot 4 the loser. The cut is made on a copy booked
// for the simulation only; on the owned card it would last beyond this show. The loser needs no
// change and is booked as the owned card itself.
TEST_F(SegmentRerollTest, TheFirstResultsWinnersLoseFifteenPushInTheNewSimulation) {
  auto show = Played();
  const auto winner = Owned(show->segments[0], 2);
  const int32_t push = winner->stats.Push;
  Reroll(Control(0));
  const Segment& s = show->segments[0];
  ASSERT_GT(s.cards.size(), 2u);
  const auto* booked = dynamic_cast<const WrestlerBaseCard*>(s.cards[2].get());
  ASSERT_NE(booked, nullptr);
  EXPECT_NE(booked, winner.get()) << "the winner is booked as a copy";
  EXPECT_EQ(booked->stats.Push, push - UISegmentReroll::WINNER_PUSH_CUT);
  EXPECT_EQ(winner->stats.Push, push) << "the player's own card keeps its push";
  const auto* loser = s.cards[4].get();
  EXPECT_EQ(loser, Owned(s, 4).get());
}

TEST_F(SegmentRerollTest, PrerollSwitchesAndSelectingTheNewResultPaysTheDifference) {
  auto show = Played();
  const int32_t firstEarnings = show->showEarnings;
  // The first result's earnings are already in this amount, so keeping the new result may add only
  // the difference between the two.
  const int32_t cash = player->Cash();
  UISegmentReroll* control = Control(0);
  Reroll(control);
  const Segment rerolled = show->segments[0];
  const int32_t newEarnings = show->showEarnings;
  control->Preroll();
  EXPECT_FLOAT_EQ(show->segments[0].segmentRating, 20) << "the first result is on show";
  // The show's rating follows the result on display: (20 + 10) / 2 is 15.
  EXPECT_FLOAT_EQ(show->showRating, 15) << "the show is rated from the first result again";
  control->Preroll();
  EXPECT_FLOAT_EQ(show->segments[0].segmentRating, rerolled.segmentRating);
  EXPECT_EQ(show->segments[0].winnerIDs, rerolled.winnerIDs);
  EXPECT_EQ(show->showEarnings, newEarnings);
  // The panel points at the show's own segment, not at a copy, so it stays right when the contents
  // are swapped in place.
  EXPECT_EQ(Screen()->results[0]->GetComponent<UIResultDisplay>()->GetSegment(), &show->segments[0]);
  control->Select();
  // Both differences are taken in 64 bits so that they cannot overflow. The right side may be
  // negative: a worse result costs cash.
  EXPECT_EQ(int64_t{player->Cash()} - cash, int64_t{newEarnings} - firstEarnings);
  EXPECT_FALSE(control->select->ActiveSelf());
  EXPECT_FALSE(control->preroll->ActiveSelf());
  EXPECT_FALSE(UIResult::isFinisherBlock);
  EXPECT_FALSE(UISegmentReroll::IsSelectPending(Screen()->GetGameObject()));
  // The stored show and cash agree with the kept result.
  player->Init();
  ASSERT_FALSE(player->MyShows().empty());
  EXPECT_FLOAT_EQ(player->MyShows()[0]->segments[0].segmentRating, rerolled.segmentRating);
  EXPECT_EQ(player->MyShows()[0]->showEarnings, newEarnings);
  EXPECT_EQ(player->Cash(), cash + newEarnings - firstEarnings);
}

TEST_F(SegmentRerollTest, SelectingTheFirstResultRestoresItsChampionsInjuriesAndSkill) {
  std::shared_ptr<WrestlerBaseCard> ace, bo;
  int32_t aceSkill = 0;
  // This gives the first result all its consequences by hand: a skill step for team 1, an injury
  // in team 2 and a pending champion. The reroll takes a result back by these records, so cards
  // and records have to agree.
  auto show = Played([&](Segment& s) {
    s.isTitleMatch = true;
    s.titleMatchType = TitleType::WORLD;
    s.teamSkillChange = {1, 0};
    s.teamInjured = {false, true};
    ace = std::dynamic_pointer_cast<WrestlerBaseCard>(s.cards[2]);
    bo = std::dynamic_pointer_cast<WrestlerBaseCard>(s.cards[4]);
    ace->IncreaseSkillRating();
    // The skill is read after the increase, because that raised value is what keeping the first
    // result must bring back.
    aceSkill = ace->CurrentSkill();
    player->SetInjured(bo->characterNumber);
    platform::KeyValueStore::Instance().SetInt(PlayerController::NewChampionKey(TitleType::WORLD, 0), ace->id);
  });
  player->LoadChampions();
  const int32_t cash = player->Cash();
  UISegmentReroll* control = Control(0);
  Reroll(control);
  control->Preroll();
  control->Select();
  // Nothing is due here: going back to the first result makes the difference in earnings zero.
  EXPECT_EQ(player->Cash(), cash) << "the first result's earnings were paid already";
  EXPECT_EQ(ace->CurrentSkill(), aceSkill);
  EXPECT_TRUE(bo->injured);
  const auto* holders = player->champions.Find(TitleType::WORLD);
  ASSERT_NE(holders, nullptr);
  ASSERT_FALSE(holders->empty());
  ASSERT_NE((*holders)[0], nullptr);
  EXPECT_EQ((*holders)[0]->id, ace->id);
  // The stored holder is checked besides the live one, and the pending key must be gone so that it
  // cannot be applied a second time.
  EXPECT_EQ(Int(PlayerController::ChampionKey(player->SecondFedKey(), TitleType::WORLD, 0)), ace->id);
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey(PlayerController::NewChampionKey(TitleType::WORLD, 0)));
}

// Only injuries recorded in the first result may be undone. With teamInjured false for both sides,
// the flag on the card belongs to another show, and healing by the flag alone would wrongly clear
// it.
TEST_F(SegmentRerollTest, AnInjuryFromElsewhereIsNotHealedByTheReroll) {
  std::shared_ptr<WrestlerBaseCard> bo;
  auto show = Played([&](Segment& s) {
    s.teamInjured = {false, false};
    bo = std::dynamic_pointer_cast<WrestlerBaseCard>(s.cards[4]);
    player->SetInjured(bo->characterNumber);  // hurt in an earlier show
  });
  // The seed picks a new result without injuries. The assertion below holds it to that, since a
  // fresh injury would make the last check pass for the wrong reason.
  platform::SeedRandom(4);
  Reroll(Control(0));
  ASSERT_FALSE(UIResultDisplay::At(show->segments[0].teamInjured, 1, false)) << "the new result hurt nobody";
  EXPECT_TRUE(bo->injured);
}

TEST_F(SegmentRerollTest, AHolderMissingFromTheResultLeavesItsSlotAsItWas) {
  // An elimination can leave one survivor for a belt of two holders.
  int32_t ace = 0;
  auto show = Played([&](Segment& s) {
    s.isTitleMatch = true;
    // TAG has two holder slots, but the fixture's match has a single winner, so slot 1 gets no
    // name from this result.
    s.titleMatchType = TitleType::TAG;
    ace = s.cards[2]->id;
  });
  player->LoadChampions();
  const auto* before = player->champions.Find(TitleType::TAG);
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(before->size(), 2u);
  // The second holder is kept by itself, because before points at the live entry, which Select
  // rewrites.
  const auto second = (*before)[1];
  UISegmentReroll* control = Control(0);
  Reroll(control);
  control->Preroll();
  ASSERT_EQ(control->rerollSegment->winnerIDs.size(), 1u);
  control->Select();
  const auto* after = player->champions.Find(TitleType::TAG);
  ASSERT_NE((*after)[0], nullptr);
  EXPECT_EQ((*after)[0]->id, ace);
  EXPECT_EQ((*after)[1], second);
  EXPECT_TRUE(LogContains("holder 1 of TAG is missing"));
}

TEST_F(SegmentRerollTest, AFailedWriteLeavesCashAndTheStoredShowAsTheyWere) {
  auto show = Played();
  const int32_t cash = player->Cash();
  const float stored = 20;
  UISegmentReroll* control = Control(0);
  Reroll(control);
  // With equal earnings the cash would stay the same even after a successful save, and the test
  // would prove nothing.
  ASSERT_NE(show->showEarnings, 5000) << "the reroll changed the earnings";
  UISegmentReroll::saveHook = [] { throw std::runtime_error("disk gone"); };
  // The exception must not leave Select. Cash in memory stays as it was, and the store still has
  // the first result rated 20.
  control->Select();
  EXPECT_EQ(player->Cash(), cash);
  player->Init();  // what the store holds
  EXPECT_EQ(player->Cash(), cash);
  ASSERT_FALSE(player->MyShows().empty());
  EXPECT_FLOAT_EQ(player->MyShows()[0]->segments[0].segmentRating, stored);
}

TEST_F(SegmentRerollTest, TheRerollIsGrantedWhenTheAdsRewardIsEarned) {
  Played();
  AdController* ads = AdController::Instance();
  ASSERT_NE(ads, nullptr) << "the game root holds the ad controller";
  Frames(3);
  ASSERT_TRUE(ads->IsAdReady()) << "an ad is loaded at start";
  UISegmentReroll* control = Control(0);

  // The stand-in grants it at the end of its countdown and hands it over on closing.
  control->WatchReroll();
  Frames(3);
  EXPECT_FALSE(control->rerollSegment) << "no reward yet";
  // 180 frames outlast the ad's countdown, while the 60 used further down do not. The reward is
  // then earned but is handed over only on closing.
  Frames(30 * 6);
  ASSERT_NE(ads->rewardedAd, nullptr);
  ASSERT_TRUE(ads->rewardedAd->IsShowing());
  EXPECT_FALSE(control->rerollSegment) << "the ad is still up";
  ads->rewardedAd->OverlayClosed();
  Frames(80);
  EXPECT_TRUE(control->rerollSegment);

  // An ad closed before its countdown is over grants nothing.
  PlayedShow(0, 2, 5000, 0);
  Commit(true);
  Frames(2);
  ASSERT_TRUE(ads->IsAdReady()) << "the next ad was loaded after the first closed";
  // The control is looked up again because the screen has been filled with another show.
  UISegmentReroll* third = Control(0);
  third->WatchReroll();
  Frames(30 * 2);
  ASSERT_NE(ads->rewardedAd, nullptr);
  ads->rewardedAd->OverlayClosed();
  // The wait runs on past the point where the countdown would have ended, so a reward arriving
  // late after an early close would be caught.
  Frames(30 * 5);
  EXPECT_FALSE(third->rerollSegment);
  EXPECT_TRUE(third->button->IsInteractable()) << "the reroll is still offered";
}

TEST_F(SegmentRerollTest, TheShowsRatingIsTheMeanAtLeastTwoAndItsEarningsFollow) {
  auto show = Played();
  struct Case {
    std::vector<float> ratings;
    bool p4v;
    float rating;
  };
  // The mean of 1 and 2 is 1.5 and is raised to the floor of 2; the mean of 10 and 20 stays 15.
  // The pay-per-view flag leaves the rating alone and changes only the earnings.
  for (const Case& c : std::vector<Case>{{{1, 2}, false, 2.0f}, {{10, 20}, false, 15.0f}, {{10, 20}, true, 15.0f}}) {
    SCOPED_TRACE(c.rating);
    show->segments[0].segmentRating = c.ratings[0];
    show->segments[1].segmentRating = c.ratings[1];
    show->isP4V = c.p4v;
    show->merchEarnings = 300;
    show->venueCost = 200;
    show->matchesCost = 100;
    // This odd figure shows that the control remembers the earnings found on the show before it
    // overwrites them.
    show->showEarnings = 777;
    UISegmentReroll* control = Control(0);
    control->SetupShowRating();
    EXPECT_EQ(control->showEarnings, 777);
    EXPECT_FLOAT_EQ(show->showRating, c.rating);
    // The 4000 is the ticket and sponsor money from Played. It is multiplied and cut to a whole
    // number, doubled for a pay-per-view, raised by a tenth and rounded up; merch and costs come
    // last, outside the raise. At a multiplier of 1 this gives 4400, or 8800 when doubled.
    int64_t gross = static_cast<int64_t>(show->GetMultRating() * 4000.0f);
    if (c.p4v) gross *= 2;
    // The product is taken in single precision on purpose: a tiny excess before rounding up shifts
    // the result by one, so another type could give another figure.
    gross = static_cast<int64_t>(std::ceil(1.1f * static_cast<float>(gross)));
    EXPECT_EQ(show->showEarnings, gross + 300 - 200 - 100);
  }
}

}  // namespace
}  // namespace tuvex::test
