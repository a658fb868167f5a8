// The results commit step by step: what a played show writes into the player state and the
// store, what a reopened one leaves alone, and the inputs it refuses or mends.
#include <algorithm>

#include "data/cards/XFactorBaseCard.h"
#include "results/results_fixture.h"
#include "support/scripted_random.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using Title = Segment::TitleMatchType;

// The whole store is dumped before and after, so one written key fails the test whatever its name.
// The two flags start as false from the fixture's SetUp and must stay so.
TEST_F(ResultsTest, AReopenedShowCommitsNothingAndLeavesTheStoreAsItWas) {
  PlayedShow(0, 0);
  // Cash is set before the dump, so whatever this call stores is part of both pictures.
  player->SetCash(1000);
  const std::string before = Dump();
  Commit(false);
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(player->Cash(), 1000);
  EXPECT_FALSE(UIResult::isFromBattle);
  EXPECT_FALSE(CalendarSession::Instance().isTVReward);
  EXPECT_EQ(Screen()->infoPanelHeight, 520);
}

TEST_F(ResultsTest, APlayedShowPaysItsEarningsAndCountsItself) {
  struct Case {
    int32_t cash, earnings, xfactor, expected;
  };
  // The floor at zero comes after both amounts are added: 1000 + 500 + 100 is 1600, while 1000 -
  // 3000 + 100 is -1900 and becomes 0. Flooring before the 100 is added would leave 100 in the
  // second case.
  for (const Case c : {Case{1000, 500, 100, 1600}, Case{1000, -3000, 100, 0}, Case{0, -1, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.cash) + " + " + std::to_string(c.earnings) + " + " + std::to_string(c.xfactor));
    player->MyShows().clear();
    PlayedShow(0, 0, c.earnings, c.xfactor);
    player->SetCash(c.cash);
    player->SetIsWaitOne(true);
    // The counters run on from case to case, so each round compares with the values read just
    // before its own commit.
    const int32_t rateUs = Int("RateUs"), promo = Int("PromoShow");
    Commit(true);
    EXPECT_EQ(player->Cash(), c.expected);
    EXPECT_EQ(Int("RateUs"), rateUs + 1);
    EXPECT_EQ(Int("PromoShow"), promo + 1);
    EXPECT_FALSE(player->IsWaitOne());
    // The fallback is true, so a missing key fails here: the commit has to store false, not merely
    // drop the key.
    EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("IsWaitOne", true));
    EXPECT_TRUE(CalendarSession::Instance().isTVReward);
    EXPECT_TRUE(UIResult::isFromBattle);
  }
}

TEST_F(ResultsTest, SegmentIdsAreWrittenAndAnXFactorCardIsUsedUp) {
  const auto show = PlayedShow(0, 0);
  const auto& xfactors = DataLoader::Instance().xfactors;
  ASSERT_FALSE(xfactors.empty());
  const int32_t xid = xfactors.begin()->first;
  player->AddCard(xfactors.begin()->second, true);
  ASSERT_TRUE(player->IsOwned(xid));
  // This reference points into the show's own segment list, so the ids the commit writes are read
  // back through it.
  Segment& match = show->segments[0];
  // The fixture fills only slots 0 to 4. Growing the list to 12 leaves empty slots between them
  // and the X-factor card in slot 11.
  match.cards.resize(12);
  match.cards[11] = player->GetCard(xid);
  player->DebutBonus().insert(match.team1[0]->id);
  const int32_t promo = Int("PromoXUse");
  Commit(true);
  EXPECT_FALSE(player->IsOwned(xid));
  EXPECT_EQ(Int("PromoXUse"), promo + 1);
  // The list keeps one id for each slot, in slot order. The X-factor's id stays in it although the
  // card itself has just left the collection, so the played segment still tells what was used.
  const std::vector<int32_t> ids{
      Segment::STANDARD_MATCH_CARD, 0, match.team1[0]->id, 0, match.team2[0]->id, 0, 0, 0, 0, 0, 0, xid};
  EXPECT_EQ(match.cardIDs, ids) << "an empty slot is 0";
  EXPECT_EQ(match.team1IDs, std::vector<int32_t>{match.team1[0]->id});
  EXPECT_EQ(match.team2IDs, std::vector<int32_t>{match.team2[0]->id});
  EXPECT_EQ(match.winnerIDs, std::vector<int32_t>{match.team1[0]->id});
  EXPECT_FALSE(player->DebutBonus().count(match.team1[0]->id)) << "the debut bonus is spent";
}

// A pending holder waits under a NEW key. The commit moves its id to the CHAMPION key, puts the
// owned card into the live table and removes the pending key. Titles with two holders add the slot
// number to the key, as in NEWTAG0 and NEWTAG1.
TEST_F(ResultsTest, PendingChampionsBecomeTheHolders) {
  auto& store = platform::KeyValueStore::Instance();
  // Numbers 3 to 5 keep the new holders apart from wrestlers 0 and 1, whom the fixture books in
  // the show.
  const auto holder = Wrestler(3), tagA = Wrestler(4), tagB = Wrestler(5);
  // The table starts with three vacant titles, so a holder found afterwards can only have come
  // from this commit.
  player->champions = {};
  player->champions.Add(Title::WORLD, {nullptr});
  player->champions.Add(Title::TAG, {nullptr, nullptr});
  player->champions.Add(Title::LADIES, {nullptr});
  PlayedShow(0, 0);
  store.SetInt("NEWWORLD", holder->id);
  store.SetInt("NEWTAG0", tagA->id);
  store.SetInt("NEWTAG1", tagB->id);
  store.SetInt("NEWLADIES", 987654);  // a card the player does not own
  Commit(true);
  EXPECT_EQ((*player->champions.Find(Title::WORLD))[0], holder);
  EXPECT_EQ(Int("CHAMPIONWORLD"), holder->id);
  EXPECT_EQ(Int("CHAMPIONTAG0"), tagA->id);
  EXPECT_EQ(Int("CHAMPIONTAG1"), tagB->id);
  EXPECT_EQ((*player->champions.Find(Title::TAG))[1], tagB);
  EXPECT_EQ((*player->champions.Find(Title::LADIES))[0], nullptr) << "a holder not owned leaves the title empty";
  // The store and the live table differ here: the id is written even though no owned card answers
  // to it.
  EXPECT_EQ(Int("CHAMPIONLADIES"), 987654);
  for (const char* key : {"NEWWORLD", "NEWTAG0", "NEWTAG1", "NEWLADIES"}) EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_TRUE(LogContains("is not owned"));
}

// Progress rises by one when the rating is high enough for the venue's current size. A Medium
// venue gains at 28 but not at 24, a Small one already at 20, a Large one not yet at 32, and a Max
// one gains nothing at 40.
TEST_F(ResultsTest, AVenueGrowsWhenTheShowReachesItsSize) {
  struct Case {
    VenueBaseCard::VenueSize size;
    float rating;
    int32_t gain;
  };
  using Size = VenueBaseCard::VenueSize;
  const int32_t venueId = 276;
  ASSERT_NE(DataLoader::Instance().venues.Find(venueId), nullptr);
  player->AddCard(*DataLoader::Instance().venues.Find(venueId), true);
  for (const Case c : {Case{Size::Medium, 28, 1}, Case{Size::Medium, 24, 0}, Case{Size::Small, 20, 1},
                       Case{Size::Large, 32, 0}, Case{Size::Max, 40, 0}}) {
    SCOPED_TRACE("size " + std::to_string(static_cast<int>(c.size)) + " rating " + std::to_string(c.rating));
    player->MyShows().clear();
    const auto show = PlayedShow(0, 0);
    show->venueCard = venueId;
    show->showRating = c.rating;
    const auto venue = player->GetVenueCard(venueId);
    ASSERT_NE(venue, nullptr);
    venue->currentSize = c.size;
    venue->cashMultiplier = 2;
    // Progress is measured from here because gains of earlier cases may still be on the venue,
    // while its size is set anew for each case.
    const int32_t progress = venue->currentProgress;
    Commit(true);
    EXPECT_EQ(venue->currentProgress, progress + c.gain);
  }
  // A show at a venue the player does not own advances nothing and says so.
  player->MyShows().clear();
  PlayedShow(0, 0)->venueCard = 99999;
  Commit(true);
  EXPECT_TRUE(LogContains("is not in the collection; no progress"));
}

TEST_F(ResultsTest, AHouseShowCommitsOnlyWhatAHouseShowChanges) {
  const auto wrestler = Wrestler(2);
  wrestler->injured = true;
  wrestler->injureDuration = 3;
  // The month is set before the show is made, because the fixture works out a house show's id from
  // year and month.
  player->SetMonth(5);
  const auto show = PlayedShow(Week::HOUSE_SHOW, 0);
  platform::KeyValueStore::Instance().SetBool("HousePurchased", true);
  const auto before = player->MyAchievements().at(AchievementType::TutorialHouse).current;
  const int32_t promo = Int("PromoShow");
  // This is a copy, not a reference, so it keeps the state before the commit.
  const auto autofill = player->MyAutofill();
  Commit(true);
  // With true as the fallback, only a stored false passes.
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("HousePurchased", true));
  EXPECT_EQ(player->MyAchievements().at(AchievementType::TutorialHouse).current, before + 1);
  EXPECT_EQ(player->Month(), 5);
  EXPECT_EQ(player->MyAutofill(), autofill);
  EXPECT_EQ(Int("PromoShow"), promo);
  EXPECT_EQ(wrestler->injureDuration, 3) << "no upkeep after a house show";
}

TEST_F(ResultsTest, AutofillIsRecordedAtTheWeeksPlace) {
  struct Case {
    std::vector<int32_t> before;
    int32_t showID;
    bool autofill;
    std::vector<int32_t> after;
  };
  // The show's place in the list is the index written. A short list is first filled with zeros:
  // {1} with place 3 becomes {1, 0, 0, 1}. A show booked by hand still gets its entry, so {1, 1}
  // with place 2 grows to {1, 1, 0}.
  for (const Case& c : {Case{{0, 0, 0}, 1, true, {0, 1, 0}}, Case{{1, 1}, 2, false, {1, 1, 0}},
                        Case{{1}, 3, true, {1, 0, 0, 1}}, Case{{}, 0, true, {1}}}) {
    SCOPED_TRACE(c.showID);
    player->MyShows().clear();
    player->MyAutofill() = c.before;
    PlayedShow(0, c.showID)->autofill = c.autofill;
    Commit(true);
    EXPECT_EQ(player->MyAutofill(), c.after);
  }
}

TEST_F(ResultsTest, AnEliminationMatchKeepsItsSurvivors) {
  auto source = std::make_shared<ScriptedRandom>();
  ScriptedRandom& random = *source;
  platform::SetRandomSource(source);
  const auto show = PlayedShow(0, 0);
  Segment& rumble = show->segments[0];
  rumble.segmentType = SegmentType::BATTLE_ROYAL_10;
  rumble.isEliminationMatch = true;
  rumble.winners.clear();
  for (int i = 0; i < 5; ++i) rumble.winners.push_back(Wrestler(10 + i));
  const auto all = rumble.winners;
  // The draws are scripted in the order they are used. The fraction 0.9 leaves three of five
  // survivors, so two are drawn out: index 4 of five, then index 0 of the remaining four.
  random.fractions = {0.9f};
  random.ints = {4, 0};
  Segment locals = rumble;
  locals.winners = {Wrestler(0, true), Wrestler(1, true)};
  Segment played = rumble;
  played.isEliminated = true;
  // The list copies rumble before the assignment replaces the vector it lives in. The old
  // reference must not be used after this, so the segments are read from the show again.
  show->segments = {rumble, locals, played};
  random.fractions.push_back(0.1f);
  Commit(true);
  const Segment& kept = show->segments[0];
  EXPECT_EQ(kept.winnerIDs, (std::vector<int32_t>{all[1]->id, all[2]->id, all[3]->id}))
      << "r 0.9 keeps three: the fifth, then the first drawn out";
  // No third whole number is drawn: neither the locals nor the played segment draws anyone out.
  EXPECT_EQ(random.intCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {0, 4}}));
  EXPECT_TRUE(show->segments[1].winnerIDs.empty());
  EXPECT_EQ(show->segments[1].DisQualify, 1) << "no winner left: a time-limit draw";
  EXPECT_EQ(show->segments[2].winnerIDs.size(), 5u) << "a segment already played keeps its winners";
  EXPECT_TRUE(random.Spent());
}

TEST_F(ResultsTest, TheLoserOfALosingStipulationGoesToARivalsDraft) {
  auto source = std::make_shared<ScriptedRandom>();
  ScriptedRandom& random = *source;
  platform::SetRandomSource(source);
  const auto* loserMatch = DataLoader::Instance().matches.Find(904);
  ASSERT_NE(loserMatch, nullptr);
  player->SetIsSecondActive(true);
  player->SFed() = PlayerController::SecondFed{};
  // Brand 2 is the player's own second brand, which leaves 1 and 3 as rivals. Draw 0 therefore
  // picks brand 1, and draw 1 picks brand 3, not 2.
  player->SFed()->activity = 2;
  struct Case {
    int32_t draw;
    int32_t pool;
  };
  for (const Case c : {Case{0, 1}, Case{1, 3}}) {
    SCOPED_TRACE(c.draw);
    player->Fed1DraftCards().clear();
    player->Fed2DraftCards().clear();
    player->Fed3DraftCards().clear();
    player->MyShows().clear();
    const auto show = PlayedShow(0, 0);
    show->segments[0].cards[0] = *loserMatch;
    // The draft pools hold character numbers, not card ids. The fixture lets team 1 win, so the
    // loser stands in team 2.
    const int32_t loser = show->segments[0].team2[0]->characterNumber;
    random.ints = {c.draw};
    // Recorded calls pile up over the cases and are cleared so that each commit shows exactly one
    // draw.
    random.intCalls.clear();
    Commit(true);
    EXPECT_EQ(random.intCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}})) << "two rivals besides brand 2";
    const std::set<int32_t>& pool = c.pool == 1 ? player->Fed1DraftCards() : player->Fed3DraftCards();
    EXPECT_EQ(pool, std::set<int32_t>{loser});
    EXPECT_TRUE(player->Fed2DraftCards().empty());
  }
  // A draw leaves no loser: the segment is passed over.
  player->MyShows().clear();
  const auto show = PlayedShow(0, 0);
  show->segments[0].cards[0] = *loserMatch;
  show->segments[0].winners.clear();
  Commit(true);
  EXPECT_TRUE(LogContains("has no winner; no one leaves"));
}

TEST_F(ResultsTest, ASecondBrandWithoutItsRecordCountsAsNone) {
  const auto wrestler = Wrestler(2);
  wrestler->injured = true;
  wrestler->injureDuration = 3;
  player->SetIsSecondActive(true);
  player->SFed().reset();
  player->SetMonth(11);
  player->SetTokens(0);
  player->SetCash(1000);
  // Week 3 of month 11 closes the year, which is what brings the token. The default earnings give
  // 1000 + 500 + 100 = 1600.
  PlayedShow(3, 0);
  Commit(true);
  EXPECT_EQ(player->Cash(), 1600);
  EXPECT_EQ(wrestler->injureDuration, 2) << "the upkeep runs as for one brand";
  EXPECT_EQ(player->Tokens(), 1) << "the year end's token as for one brand";
  EXPECT_TRUE(LogContains("a second brand is active without its record"));
}

TEST_F(ResultsTest, NothingIsCommittedWithoutAPlayedShow) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* said;
  };
  // Each case starts from a valid played show and spoils one condition, so the logged message can
  // be tied to that condition.
  const std::vector<Case> cases{
      {"no week", [&] { BookingSession::Instance().week.reset(); }, "no week is being played"},
      {"no show", [&] { player->MyShows().clear(); }, "the week has no show"},
      {"unplayed", [&] { player->MyShows()[0]->showFinished = false; }, "the show has not been played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->MyShows().clear();
    PlayedShow(0, 0);
    player->SetCash(1000);
    c.arrange();
    // The dump comes after the case has spoiled the state, so only the commit itself can cause a
    // difference.
    const std::string before = Dump();
    // Without this, a message left by an earlier case could satisfy the check below.
    platform::ClearLogRing();
    Commit(true);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(LogContains(c.said));
  }
}

}  // namespace
}  // namespace tuvex::test
