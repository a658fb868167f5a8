// Achievements: progress counters, the state counts of the collection, purchases and belts, the
// show checks of the latest show and the show history, and the saved record's round trip.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"

namespace {

using namespace tuvex;
using test::FakePlayer;
using Type = AchievementType;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Status = WrestlerBaseCard::Status;

// Fixture that gives each test an empty settings store and a default DataLoader, with static and
// member helpers for building achievements, cards and shows. CheckBased is used for counts read
// from the collection, the store or old shows; CheckPlayer for checks on the latest show, the
// calendar or the show history.
class AchievementTest : public ::testing::Test {
 protected:
  FakePlayer player;

  // The store and the loader are process-wide singletons, so keys or catalogue entries left by
  // another test would change the counts here. Both are wiped before the test body runs.
  void SetUp() override {
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
  }
  // The same reset again, so that suites running later in this process do not see the keys and
  // cards added by these tests.
  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // Builds an unsaved achievement whose id equals the number of its type. The goal comes before
  // the current value in the arguments; claimed keeps its default, and tests that need a claimed
  // one set the flag themselves.
  static Achievement Open(Type type, int32_t goal, int32_t current = 0) {
    Achievement a;
    a.id = static_cast<int32_t>(type);
    a.type = type;
    a.goal = goal;
    a.current = current;
    return a;
  }

  // The printed status also becomes the current one, while the highest status is given separately
  // and is not raised to match. The returned pointer refers to the card held by the player, so a
  // change made through it is seen by the next check.
  std::shared_ptr<WrestlerBaseCard> OwnWrestler(int32_t id, Status printed = Status::Jobber,
                                                Status max = Status::Jobber) {
    auto card = player.Own<WrestlerBaseCard>(id);
    card->characterStatus = printed;
    card->maxCharacterStatus = max;
    card->currentCharacterStatus = printed;
    return card;
  }

  // A finished show holding the given segments, appended to the player's shows.
  std::shared_ptr<Show> AddShow(std::vector<Segment> segments, bool finished = true) {
    auto show = std::make_shared<Show>();
    // Taken before the push, so the id equals the show's index in myShows: the first show gets 0.
    // The caller receives the same object that the list holds and may edit it afterwards.
    show->id = static_cast<int32_t>(player.myShows.size());
    show->showFinished = finished;
    show->segments = std::move(segments);
    player.myShows.push_back(show);
    return show;
  }

  // The defender stands alone on team 1 and the challenger is always defender + 1 on team 2. A
  // winner of 0 leaves winnerIDs empty, which is how the tests express a draw; a finish of 0
  // stands for a clean result.
  static Segment TitleMatch(TitleMatchType title, int32_t defender, int32_t winner, int32_t finish = 0) {
    Segment s;
    s.isTitleMatch = true;
    s.titleMatchType = title;
    s.team1IDs = {defender};
    s.team2IDs = {defender + 1};
    if (winner != 0) s.winnerIDs = {winner};
    s.DisQualify = finish;
    return s;
  }

  static Segment Rated(SegmentType type, float rating) {
    Segment s;
    s.segmentType = type;
    s.segmentRating = rating;
    return s;
  }
};

// AddProgress looks neither at the goal nor at the claimed flag: from 2 of 2 it goes to 3, and
// once claimed to 4.
TEST_F(AchievementTest, ProgressCountersStepPastTheGoalAndNeverOverflow) {
  Achievement a = Open(Type::Freshmaker, 2, 2);
  a.AddProgress();
  EXPECT_EQ(a.current, 3);
  a.claimed = true;
  a.AddProgress();
  EXPECT_EQ(a.current, 4) << "a counter's step has no condition";
  // One more step from the largest int32_t would be signed overflow, which is undefined behaviour,
  // so the counter has to stay where it is.
  a.current = std::numeric_limits<int32_t>::max();
  a.AddProgress();
  EXPECT_EQ(a.current, std::numeric_limits<int32_t>::max());
}

TEST_F(AchievementTest, StackedCardCountsTheFirstBrandsBoughtSegmentsOnly) {
  auto& store = platform::KeyValueStore::Instance();
  // The keys 01, 13 and 32 make up the expected 3. Key 22 is stored as false, which shows that the
  // value is read and not merely the presence of the key.
  for (const char* key : {"AddSegment01", "AddSegment13", "AddSegment32"}) store.SetBool(key, true);
  store.SetBool("AddSegment22", false);
  // Not counted: the second brand's keys, the house show's week 5, a week outside 1 to 3.
  for (const char* key : {"SECONDAddSegment11", "SECONDAddSegment23", "AddSegment05", "AddSegment14", "AddSegment41"})
    store.SetBool(key, true);
  Achievement stacked = Open(Type::StackedCard, 12);
  stacked.CheckBased();
  EXPECT_EQ(stacked.current, 3);

  // This count takes the keys ending in 5, which the stacked card left out: 05 was set above and
  // 35 is added here, giving 2.
  Achievement house = Open(Type::InYourHouse, 4);
  store.SetBool("AddSegment35", true);
  house.CheckBased();
  EXPECT_EQ(house.current, 2);

  // Two keys of the first brand count; the one with the SECOND prefix does not, so three stored
  // keys give 2.
  Achievement merch = Open(Type::Bestseller, 4);
  store.SetBool("AddMerchTable0", true);
  store.SetBool("AddMerchTable3", true);
  store.SetBool("SECONDAddMerchTable1", true);
  merch.CheckBased();
  EXPECT_EQ(merch.current, 2);
}

// While an achievement is open its count is computed afresh from the collection and may go down,
// here from 3 to 2 after a sale. Reaching the goal freezes it, so cards sold later cannot undo a
// finished achievement.
TEST_F(AchievementTest, MatchCardCountFallsWhileOpenAndStaysOnceComplete) {
  for (int32_t id : {301, 302, 303}) player.Own<MatchBaseCard>(id);
  Achievement open = Open(Type::Match1, 4);
  open.CheckBased();
  EXPECT_EQ(open.current, 3);
  player.collection.erase(303);  // sold
  open.CheckBased();
  EXPECT_EQ(open.current, 2);

  // Owning 303 again together with 304 brings the count to 4, exactly the goal, which is already
  // enough for IsFinished.
  for (int32_t id : {303, 304}) player.Own<MatchBaseCard>(id);
  open.CheckBased();
  EXPECT_EQ(open.current, 4);
  ASSERT_TRUE(open.IsFinished());
  player.collection.erase(304);
  player.collection.erase(303);
  open.CheckBased();
  EXPECT_EQ(open.current, 4) << "a complete achievement is no longer recomputed";

  // The claimed flag freezes the count as well, even far below the goal: it stays at 1 of 10
  // although two match cards are still owned.
  Achievement claimed = Open(Type::Match2, 10, 1);
  claimed.claimed = true;
  claimed.CheckBased();
  EXPECT_EQ(claimed.current, 1);
}

// Unlike the match card counts, these two keep a step once it is earned, even while the goal is
// still out of reach. Giving up the card that earned it leaves the value at 1.
TEST_F(AchievementTest, FirstCardAndSecondMatchAreNeverTakenBack) {
  Achievement price = Open(Type::GotAPrice, 2);
  price.CheckBased();
  EXPECT_EQ(price.current, 0);
  player.owned.insert(34);
  price.CheckBased();
  EXPECT_EQ(price.current, 1);
  player.owned.erase(34);
  price.CheckBased();
  EXPECT_EQ(price.current, 1);

  // One match card is not enough and the second earns the step. Dropping back to a single card
  // afterwards must not return the value to 0.
  Achievement stakes = Open(Type::RaiseStakes, 2);
  player.Own<MatchBaseCard>(301);
  stakes.CheckBased();
  EXPECT_EQ(stakes.current, 0);
  player.Own<MatchBaseCard>(302);
  stakes.CheckBased();
  EXPECT_EQ(stakes.current, 1);
  player.collection.erase(302);
  stakes.CheckBased();
  EXPECT_EQ(stakes.current, 1);
}

TEST_F(AchievementTest, PromotionCountsReadPrintedAndHighestStatus) {
  // Cards 1, 2 and 9001 have a highest status above the printed one; 3 and 9002 have both equal.
  // The counts can therefore tell a rise from a high printed status: Legends expects 2 although
  // three cards have Legendary as their highest.
  OwnWrestler(1, Status::Midcard, Status::Main_Eventer);
  OwnWrestler(2, Status::Upper_Midcard, Status::Legendary);
  OwnWrestler(3, Status::Main_Eventer, Status::Main_Eventer);
  OwnWrestler(9001, Status::Main_Eventer, Status::Legendary);
  OwnWrestler(9002, Status::Legendary, Status::Legendary);
  struct Case {
    Type type;
    int32_t expected;
  };
  for (const Case& c : {Case{Type::TitleScene, 2}, Case{Type::Legends, 2}, Case{Type::AllTime, 2},
                        Case{Type::PuroDojo, 3}, Case{Type::RagsToRiches, 2}}) {
    // A goal of 50 lies far above all the expected counts, so none of them is reached and the
    // whole count is visible.
    Achievement a = Open(c.type, 50);
    a.CheckBased();
    EXPECT_EQ(a.current, c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(AchievementTest, CollectionCountsOfVersionsStatsAndCardKinds) {
  // Character 7 has its four versions 11 to 14, all owned; character 8 has 21 to 24 with 24
  // missing; character 9 has only three versions, all owned.
  auto& gimmicks = DataLoader::Instance().gimmicks;
  gimmicks.Add(7, {11, 12, 13, 14});
  gimmicks.Add(8, {21, 22, 23, 24});
  gimmicks.Add(9, {31, 32, 33});
  for (int32_t id : {11, 12, 13, 14, 21, 22, 23, 31, 32, 33}) {
    auto card = OwnWrestler(id);
    // Integer division turns the tens digit into the character: 11 to 14 give 1 + 6 = 7, 21 to 23
    // give 8, and 31 to 33 give 9, matching the gimmicks entries above.
    card->characterNumber = id / 10 + 6;
  }
  // Three of them at the top of one stat each; 12 at the top of all three.
  const auto topOut = [&](int32_t id, bool skill, bool mic, bool pop) {
    auto& w = static_cast<WrestlerBaseCard&>(*player.collection.at(id));
    // With all caps at 50, a skill of 49 is one point short and must not count, while a mic value
    // of 60 lies above its cap and must still count as maxed.
    w.stats.SkillMax = w.stats.MicMax = w.stats.PopMax = 50;
    w.currentStats.SkillBase = skill ? 50 : 49;
    w.currentStats.MicBase = mic ? 60 : 10;
    w.currentStats.PopBase = pop ? 50 : 0;
  };
  // Puts all ten cards below their three caps first, so that only the cards raised in the next
  // lines can count as maxed.
  for (int32_t id : {11, 12, 13, 14, 21, 22, 23, 31, 32, 33}) topOut(id, false, false, false);
  topOut(12, true, true, true);
  topOut(21, true, false, false);
  topOut(31, false, false, true);
  player.Own<MicSpotBaseCard>(401);
  for (int32_t id : {501, 502}) player.Own<SkitBaseCard>(id);

  struct Case {
    Type type;
    int32_t expected;
  };
  // The three stat counts follow from the raised cards: skill is maxed on 12 and 21, mic on 12
  // alone, pop on 12 and 31, hence 2, 1 and 2. ShakeUp1 has ten owned versions less three first
  // ones, which leaves 7.
  const std::vector<Case> cases{
      {Type::Abcd25, 1},                             // only character 7 is complete with exactly four versions
      {Type::Abcd100, 1},      {Type::ShakeUp1, 7},  // every version but the first of each character (11, 21, 31)
      {Type::TutorialMax1, 2}, {Type::TutorialMax2, 1}, {Type::TutorialMax3, 2}, {Type::MicSpot1, 1}, {Type::Skit2, 2},
  };
  for (const Case& c : cases) {
    Achievement a = Open(c.type, 50);
    a.CheckBased();
    EXPECT_EQ(a.current, c.expected) << "type " << static_cast<int>(c.type);
  }
}

TEST_F(AchievementTest, ChampionCountsAndProductPlacement) {
  // The count is taken straight from the player's stored maximum, so no title match or show is
  // needed here.
  player.maxChampTitles = 3;
  Achievement dual = Open(Type::DualChampion, 5);
  dual.CheckBased();
  EXPECT_EQ(dual.current, 3);

  // Three ids are owned but only 2 is expected, so owning an id close to the wanted ones is not
  // enough.
  for (int32_t id : {1382, 1385, 1386}) player.owned.insert(id);
  Achievement placement = Open(Type::ProductPlacement, 4);
  placement.CheckBased();
  EXPECT_EQ(placement.current, 2);
}

TEST_F(AchievementTest, FactionCollectionsCountOwnedCatalogueMembers) {
  std::vector<std::shared_ptr<WrestlerBaseCard>> members;
  for (int32_t id : {501, 502, 503}) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    members.push_back(card);
  }
  player.factionWrestlers["18"] = members;
  // Only ids found on both sides count: 501 and 503 are owned members, 502 is a member that is not
  // owned, and 999 is owned but no member. The faction list is looked up by its number as text.
  player.owned = {501, 503, 999};
  Achievement axis = Open(Type::AxisOfEvil, 3);
  axis.CheckBased();
  EXPECT_EQ(axis.current, 2);

  // Starts at 2 to show that a faction the player's data lacks sets the count to 0 instead of
  // leaving the old value in place.
  Achievement unknown = Open(Type::TheGuild, 3, 2);
  unknown.CheckFaction("no such faction");
  EXPECT_EQ(unknown.current, 0);
}

// The pair adds one step for the card owned here (112) and one for the card found in the sibling
// game's list (144). The two sides are looked up separately, so an id on the wrong side earns
// nothing.
TEST_F(AchievementTest, CrossoverPairsNeedOneCardInEachGame) {
  Achievement pair = Open(Type::Part13, 2);
  pair.CheckBased();
  EXPECT_EQ(pair.current, 0) << "the sibling list is empty when its download failed";
  player.owned.insert(144);  // the sibling's id, owned here: does not count
  pair.CheckBased();
  EXPECT_EQ(pair.current, 0);
  DataLoader::Instance().wrestlers80 = {144};
  pair.CheckBased();
  EXPECT_EQ(pair.current, 1);
  player.owned.insert(112);
  pair.CheckBased();
  EXPECT_EQ(pair.current, 2);
}

TEST_F(AchievementTest, TitleDefenceStreakKeepsNonCleanFinishesAndStopsAtTheFirstCleanLoss) {
  struct Case {
    const char* what;
    std::vector<std::vector<Segment>> shows;  // oldest first
    int32_t goal;
    int32_t expected;
  };
  const auto world = [](int32_t defender, int32_t winner, int32_t finish = 0) {
    return TitleMatch(TitleMatchType::WORLD, defender, winner, finish);
  };
  // Shows are counted from the latest backwards. In the disqualification case the latest show
  // gives 1, the loss with finish 2 gives another, and the clean loss before them stops the run at
  // 2. In the last case the defence booked ahead of the loss still counts, but the older show is
  // no longer reached, so the result is 1.
  const std::vector<Case> cases{
      {"three clean defences", {{world(10, 10)}, {world(10, 10)}, {world(10, 10)}}, 5, 3},
      {"a clean loss ends the run counted back from the latest",
       {{world(10, 10)}, {world(10, 11)}, {world(11, 11)}, {world(11, 11)}},
       5,
       2},
      {"a lost title by disqualification is still a defence",
       {{world(10, 11)}, {world(10, 11, 2)}, {world(10, 10)}},
       5,
       2},
      {"a draw without winner keeps the run", {{world(10, 0, 1)}, {world(10, 10)}}, 5, 2},
      {"other titles in between do not break it",
       {{world(10, 10)}, {TitleMatch(TitleMatchType::TAG, 20, 21)}, {world(10, 10)}},
       5,
       2},
      {"counting stops at the goal", {{world(10, 10)}, {world(10, 10)}, {world(10, 10)}, {world(10, 10)}}, 2, 2},
      {"a clean loss in the latest show", {{world(10, 10)}, {world(10, 10), world(10, 12)}}, 5, 1},
  };
  for (const Case& c : cases) {
    // The shows belong to the fixture and AddShow only appends, so without clearing them a case
    // would also count the defences of the cases before it.
    player.myShows.clear();
    for (const auto& segments : c.shows) AddShow(segments);
    Achievement a = Open(Type::WorldChampion, c.goal);
    a.CheckBased();
    EXPECT_EQ(a.current, c.expected) << c.what;
  }
}

// The unfinished show is the latest and holds a clean loss. Had it been read, the run would have
// ended at 0; skipping it leaves the one defence before it.
TEST_F(AchievementTest, TitleDefenceStreakSkipsUnfinishedShows) {
  AddShow({TitleMatch(TitleMatchType::CONTINENTAL, 10, 10)});
  AddShow({TitleMatch(TitleMatchType::CONTINENTAL, 10, 11)}, false);
  Achievement tv = Open(Type::TVChampion, 5);
  tv.CheckBased();
  EXPECT_EQ(tv.current, 1);
}

TEST_F(AchievementTest, PayPerViewStreakLooksBackAtMostOneYearOfShows) {
  // 60 shows, every fourth a pay-per-view rated 30, except a poor one at index 3.
  for (int i = 0; i < 60; ++i) {
    auto show = AddShow({});
    // Pay-per-views fall on the indexes 3, 7, and so on up to 59, which makes 15. The last 48
    // shows are the indexes 12 to 59 and hold the 12 from 15 to 59; without that limit the run
    // would reach back to index 7 and give 14.
    show->isP4V = i % 4 == 3;
    show->showRating = i == 3 ? 10 : 30;
  }
  Achievement cruise = Open(Type::CruiseControl, 50);
  cruise.CheckPlayer();
  EXPECT_EQ(cruise.current, 12) << "the poor show lies 57 shows back, beyond the 48 looked at";

  // Index 51 is a pay-per-view too, so only 55 and 59 lie after it. The value falls from 12 to 2
  // because the streak is counted afresh on each check, not added to.
  player.myShows[51]->showRating = 27.9f;
  cruise.CheckPlayer();
  EXPECT_EQ(cruise.current, 2) << "stops at the first pay-per-view below 28";
}

// The latest show has three injuries, two in the first segment and one in the second. BodyCount
// replaces its 7 with that 3, while Medic adds it to reach 10.
TEST_F(AchievementTest, InjuryChecksKeepTheLatestShowOrTheRunningTotal) {
  Segment hurt;
  hurt.teamInjured = {true, false, true};
  Segment other;
  other.teamInjured = {true};
  AddShow({hurt, other});
  Achievement body = Open(Type::BodyCount, 10, 7);
  Achievement medic = Open(Type::Medic, 10, 7);
  body.CheckPlayer();
  medic.CheckPlayer();
  EXPECT_EQ(body.current, 3);
  EXPECT_EQ(medic.current, 10);

  // Three injuries on top of a total one below the limit would overflow, so the sum has to be
  // clamped at the largest value.
  medic = Open(Type::Medic, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() - 1);
  medic.CheckPlayer();
  EXPECT_EQ(medic.current, std::numeric_limits<int32_t>::max()) << "the running total never wraps";

  OwnWrestler(1)->injureCount = 4;
  OwnWrestler(2)->injureCount = 6;
  Achievement prone = Open(Type::InjuryProne, 10, 5);
  prone.CheckPlayer();
  // The highest count of a single wrestler is wanted: 6, not the sum of 4 and 6.
  EXPECT_EQ(prone.current, 6);
}

// Without a finished latest show the check returns with the value untouched. Starting at 2 makes
// this visible, since a check that reset the value would leave 0.
TEST_F(AchievementTest, ShowChecksNeedAFinishedLatestShow) {
  Achievement body = Open(Type::BodyCount, 10, 2);
  body.CheckPlayer();
  EXPECT_EQ(body.current, 2) << "no shows at all";
  Segment hurt;
  hurt.teamInjured = {true};
  AddShow({hurt}, false);
  body.CheckPlayer();
  EXPECT_EQ(body.current, 2);
  // The list may end in an empty pointer; the check has to test for it before reading the show.
  player.myShows.push_back(nullptr);
  body.CheckPlayer();
  EXPECT_EQ(body.current, 2);
}

TEST_F(AchievementTest, StarRatingChecksTakeTheBestOfTheirSegmentKinds) {
  // Ratings well inside the top band rate 5 stars; 0 rates none.
  auto show = AddShow({Rated(SegmentType::MIC_SPOT, 100), Rated(SegmentType::SKIT, 0),
                       Rated(SegmentType::BATTLE_ROYAL_10, 100), Rated(SegmentType::MATCH, 0)});
  Achievement mic = Open(Type::MasterOnTheMic, 5);
  Achievement skit = Open(Type::UnforgetableSkit, 5);
  Achievement match = Open(Type::MatchOfTheCentury, 5);
  for (Achievement* a : {&mic, &skit, &match}) a->CheckPlayer();
  // The expected value is derived from the segment's own star rating, a fraction scaled to five
  // stars and cut to a whole number, so it follows the rating bands if they move. The next line
  // makes sure the comparison is not merely 0 with 0.
  EXPECT_EQ(mic.current, static_cast<int32_t>(5 * show->segments[0].GetStarRating()));
  EXPECT_GT(mic.current, 0);
  EXPECT_EQ(skit.current, 0);
  EXPECT_EQ(match.current, 0) << "battle royals do not count for the match of the century";
}

TEST_F(AchievementTest, BookingAndPayPerViewRatingsCountOncePerCheck) {
  auto show = AddShow({Rated(SegmentType::MATCH, 20), Rated(SegmentType::SKIT, 25)});
  Achievement booking = Open(Type::Booking101, 5);
  booking.CheckPlayer();
  EXPECT_EQ(booking.current, 1);
  // A rating of 20 still passes and 19.5 does not. One weak segment is enough to deny the step for
  // the whole show, but it does not take back the step earned before.
  show->segments[1].segmentRating = 19.5f;
  booking.CheckPlayer();
  EXPECT_EQ(booking.current, 1);

  Achievement starcade = Open(Type::Starcade, 5);
  // A show rating of 36 is high enough, yet nothing counts until the same show is also marked as a
  // pay-per-view.
  show->showRating = 36;
  starcade.CheckPlayer();
  EXPECT_EQ(starcade.current, 0) << "not a pay-per-view";
  show->isP4V = true;
  starcade.CheckPlayer();
  EXPECT_EQ(starcade.current, 1);
}

TEST_F(AchievementTest, TutorialShowChecks) {
  auto xfactor = std::make_shared<XFactorBaseCard>();
  xfactor->id = 700;
  // Segments carry plain card ids, so 700 is recognised as an X-factor only because it is in this
  // catalogue table.
  DataLoader::Instance().xfactors.Add(700, xfactor);
  OwnWrestler(1, Status::Opener)->currentCharacterStatus = Status::Opener;
  OwnWrestler(2, Status::Main_Eventer)->currentCharacterStatus = Status::Main_Eventer;

  Segment talk;
  talk.segmentType = SegmentType::MIC_SPOT;
  talk.cardIDs = {700};
  Segment upset;
  upset.segmentType = SegmentType::MATCH;
  upset.team1IDs = {2};
  upset.team2IDs = {1};
  upset.winnerIDs = {1};
  // Wrestler 1, an opener, beats wrestler 2, a main eventer. The status check looks for such a win
  // over a higher-ranked opponent.
  AddShow({talk, upset});

  Achievement xf = Open(Type::TutorialXFactor, 1);
  Achievement status = Open(Type::TutorialStatus, 1);
  xf.CheckPlayer();
  status.CheckPlayer();
  EXPECT_EQ(xf.current, 0) << "an X-factor in a mic spot does not count";
  EXPECT_EQ(status.current, 1);

  player.myShows.back()->segments[1].cardIDs = {226, 700};
  xf.CheckPlayer();
  EXPECT_EQ(xf.current, 1);

  // A loser no longer among the player's cards gives no result.
  player.collection.erase(2);
  // A new achievement is needed, because the first one already stands at 1 and could not show that
  // this check found nothing.
  Achievement again = Open(Type::TutorialStatus, 1);
  again.CheckPlayer();
  EXPECT_EQ(again.current, 0);

  Achievement belt = Open(Type::TutorialBelt, 1);
  AddShow({TitleMatch(TitleMatchType::TAG, 5, 5), TitleMatch(TitleMatchType::WORLD, 7, 0, 1)});
  belt.CheckPlayer();
  EXPECT_EQ(belt.current, 0) << "defences and draws change no title";
  // Each AddShow makes a new latest show, and only that one is examined. Here 6 beats the defender
  // 5, so the tag title changes hands and the step is earned.
  AddShow({TitleMatch(TitleMatchType::TAG, 5, 6)});
  belt.CheckPlayer();
  EXPECT_EQ(belt.current, 1);
}

TEST_F(AchievementTest, TutorialPlayCountsDistinctCatalogueWrestlersUpToTheGoal) {
  for (int32_t id : {1, 2, 3, 4}) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    DataLoader::Instance().wrestlers.Add(id, card);
  }
  Segment a;
  // Wrestler 1 appears twice but counts once, and 226 is not in the wrestler catalogue, so this
  // show gives 2 distinct wrestlers.
  a.cardIDs = {226, 1, 2, 1};
  Segment b;
  b.cardIDs = {3};
  AddShow({a});
  AddShow({b}, false);
  Achievement play = Open(Type::TutorialPlay1, 10);
  play.CheckPlayer();
  EXPECT_EQ(play.current, 2) << "the match card and the unfinished show do not count";
  // Finishing the second show adds wrestler 3 and makes three distinct ones, but the result is
  // held at the goal of 2.
  player.myShows.back()->showFinished = true;
  Achievement small = Open(Type::TutorialPlay2, 2);
  small.CheckPlayer();
  EXPECT_EQ(small.current, 2);
}

// The month check turns from 0 to 1 between month 4 and month 5, and the year check copies the
// year number itself, so neither needs a show.
TEST_F(AchievementTest, CalendarChecks) {
  Achievement month2 = Open(Type::TutorialMonth2, 1);
  player.month = 4;
  month2.CheckPlayer();
  EXPECT_EQ(month2.current, 0);
  player.month = 5;
  month2.CheckPlayer();
  EXPECT_EQ(month2.current, 1);

  Achievement years = Open(Type::Completionist, 10);
  player.year = 4;
  years.CheckPlayer();
  EXPECT_EQ(years.current, 4);
}

TEST_F(AchievementTest, WorkhorseNeedsOneWrestlerInEveryShowOfTheYear) {
  player.year = 1;
  OwnWrestler(1);
  OwnWrestler(2);
  Segment both;
  both.team1IDs = {1};
  both.team2IDs = {2};
  Segment one;
  one.team1IDs = {2};
  // A year is 48 shows. Wrestler 2 is in all of them and wrestler 1 only in those with an even
  // index, so exactly one wrestler qualifies.
  for (int i = 0; i < 48; ++i) AddShow({i % 2 == 0 ? both : one});
  AddShow({one});  // the next year's first show lies outside the range
  // Show 49 features neither wrestler. If it were read as part of year 1, nobody would have been
  // in every show and the count would stay 0.
  player.myShows.back()->segments[0].team1IDs = {9};
  Achievement workhorse = Open(Type::Workhorse, 5);
  workhorse.CheckPlayer();
  EXPECT_EQ(workhorse.current, 1);
  workhorse.CheckPlayer();
  EXPECT_EQ(workhorse.current, 2) << "one step per check";

  // Index 11 was one of the shows with wrestler 2 alone. Wrestler 1 now gains that show but still
  // misses the other odd ones, so nobody is left with a full year.
  player.myShows[11]->segments[0].team1IDs = {1};  // wrestler 2 misses a show
  Achievement none = Open(Type::Workhorse, 5);
  none.CheckPlayer();
  EXPECT_EQ(none.current, 0);
}

TEST_F(AchievementTest, HeatNeedsTheHottestRegionOfTheLatestVenue) {
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 280;
  venue->region = VenueBaseCard::Region::Europe;
  DataLoader::Instance().venues.Add(280, venue);
  AddShow({})->venueCard = 280;
  Achievement europe = Open(Type::Heat4, 1);
  Achievement asia = Open(Type::Heat5, 1);
  player.heat[VenueBaseCard::Region::Europe] = VenueBaseCard::Heat::Hot;
  europe.CheckPlayer();
  EXPECT_EQ(europe.current, 0);
  player.heat[VenueBaseCard::Region::Europe] = VenueBaseCard::Heat::Hottest;
  // Asia is made just as hot to show that heat alone is not enough: the latest venue lies in
  // Europe, so Heat5 stays at 0.
  player.heat[VenueBaseCard::Region::Asia] = VenueBaseCard::Heat::Hottest;
  europe.CheckPlayer();
  asia.CheckPlayer();
  EXPECT_EQ(europe.current, 1);
  EXPECT_EQ(asia.current, 0);
}

// The run goes on from its saved value: 2 plus one world title defence gives 3, and the tag title
// lost in the same show does not matter.
TEST_F(AchievementTest, WorldDefenceRunsStartAgainOnALoss) {
  AddShow({TitleMatch(TitleMatchType::WORLD, 10, 10), TitleMatch(TitleMatchType::TAG, 20, 21)});
  Achievement run = Open(Type::FightingChampion, 5, 2);
  run.CheckPlayer();
  EXPECT_EQ(run.current, 3);
  // Here a loss with finish 2 resets the run to 0, although the WorldChampion streak above counts
  // the same finish as a defence. The two rules must not share their test for a loss.
  AddShow({TitleMatch(TitleMatchType::WORLD, 10, 11, 2)});
  run.CheckPlayer();
  EXPECT_EQ(run.current, 0);
}

TEST_F(AchievementTest, EveryTypeHasExactlyOneKindOfRule) {
  // The progress counters are the types that neither recomputes.
  const std::vector<Type> counters{
      Type::Freshmaker,    Type::TutorialWatch1, Type::TutorialWatch2, Type::TutorialFaction, Type::TutorialAngle,
      Type::TutorialHouse, Type::TutorialStats,  Type::Xfactor15,      Type::Xfactor30,       Type::XfactorPass,
      Type::XfactorFail,   Type::VenueMedium,    Type::VenueLarge,     Type::VenueMax};
  // The types are walked by number from 0 to ProductPlacement, so a type numbered above it is
  // covered only after this bound is moved.
  for (int32_t t = 0; t <= static_cast<int32_t>(Type::ProductPlacement); ++t) {
    const auto type = static_cast<Type>(t);
    const bool counter = std::find(counters.begin(), counters.end(), type) != counters.end();
    // The three answers are added as 0 or 1. A sum of 0 means a type that nothing ever advances,
    // and 2 a type whose value two rules would both write.
    const int kinds = Achievement::HasStateCount(type) + Achievement::HasShowCheck(type) + counter;
    EXPECT_EQ(kinds, 1) << "type " << t;
  }
}

TEST_F(AchievementTest, SavedRecordRoundTrips) {
  Achievement a = Open(Type::HotPistol, 2, 1);
  a.name = "Hot Pistol";
  a.description = "Own both.";
  a.reward = 5000;
  a.claimed = true;
  const auto back = Helper::Deserialize<Achievement>(Helper::Serialize(a));
  // An assertion, because the next line reads the optional and must not do so when the record
  // could not be parsed.
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, a);
}

}  // namespace
