// The rivals' and ZEV's weekly shows: the week rule and its cache, the generator's pools, fillers,
// holders and after-effects, the result ids, and the monthly Power claim.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/util/Helper.h"
#include "federations/UIFedResult.h"
#include "federations/rival_world_fixture.h"
#include "player/SavedValue.h"
#include "support/scripted_random.h"
#include "support/show_templates.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using TitleType = Segment::TitleMatchType;
using DeclinedRecord = SavedValue<"DeclinedMap", std::map<int32_t, bool>>;

// Has the seven segment kinds that the shipped templates are checked against at the end, plus a
// ladies' and a World title match, so one generated show passes through the plain, filtered and
// title cases.
ShowSO EveryKind() {
  ShowSO show;
  show.segments = {SegmentTemplate(SegmentType::MIC_SPOT, CardFilter::WRESTLERS_ALL),
                   SegmentTemplate(SegmentType::MATCH),
                   SegmentTemplate(SegmentType::MATCH3),
                   SegmentTemplate(SegmentType::TAG_MATCH),
                   SegmentTemplate(SegmentType::TAG2_MATCH),
                   SegmentTemplate(SegmentType::TAG3_MATCH),
                   SegmentTemplate(SegmentType::SKIT),
                   SegmentTemplate(SegmentType::MATCH, CardFilter::WRESTLERS_LADIES, true, TitleType::LADIES),
                   SegmentTemplate(SegmentType::MATCH, CardFilter::ALL, true, TitleType::WORLD)};
  return show;
}

// Reduces a show to its card ids, segment by segment, so two shows can be compared by what was
// booked. Ratings and winners are not part of the comparison.
std::vector<std::vector<int32_t>> CardIds(const Show& show) {
  std::vector<std::vector<int32_t>> out;
  for (const Segment& seg : show.segments) out.push_back(seg.cardIDs);
  return out;
}

class FedResultsTest : public RivalWorldTest {
 protected:
  void SetUp() override {
    RivalWorldTest::SetUp();
    savedTemplates = ShowTemplates::Instance();
    DataLoader& loader = DataLoader::Instance();
    auto match = std::make_shared<MatchBaseCard>();
    // The cards are registered under the ids that UIFedResult itself names, so the fixture follows
    // if those constants change.
    match->id = UIFedResult::DEFAULT_MATCH;
    loader.matches.Add(match->id, match);
    for (int32_t id : UIFedResult::MIC_IDS) {
      auto mic = std::make_shared<MicSpotBaseCard>();
      mic->id = id;
      mic->wrestlerMin = 3;
      loader.micSpots.Add(id, mic);
    }
    for (int32_t id : UIFedResult::SKIT_IDS) {
      auto skit = std::make_shared<SkitBaseCard>();
      skit->id = id;
      skit->wrestlerMin = 4;
      loader.skits.Add(id, skit);
    }
    ShowTemplates& templates = ShowTemplates::Instance();
    templates.otherFedsMonths = {EveryKind(), EveryKind(), EveryKind()};
    templates.zev.segments = {SegmentTemplate(SegmentType::MATCH), SegmentTemplate(SegmentType::MIC_SPOT)};
    // Twelve months of four shows, the same shape as the calendar, where every fourth week is the
    // P4V.
    templates.months.assign(12, MonthSO{});
    for (MonthSO& month : templates.months) month.shows.assign(4, EveryKind());
    RivalWorld::Instance().currentFed = 1;
  }
  void TearDown() override {
    // Tests that script the random source may stop early on a failed assertion; dropping the
    // source here keeps it from reaching the next test.
    platform::SetRandomSource(nullptr);
    ShowTemplates::Instance() = savedTemplates;
    RivalWorldTest::TearDown();
  }

  // Replaces the player's show list. Only the last show can be left unfinished: Shows(4, false)
  // gives three finished shows and one in progress, and with a count of 0 the flag has no effect.
  void Shows(int32_t count, bool lastFinished = true) {
    player->MyShows().clear();
    for (int32_t i = 0; i < count; ++i) player->MyShows().push_back(Played({}, lastFinished || i + 1 < count));
  }

  ShowTemplates savedTemplates;
};

// The week is the number of finished shows modulo 4, with 0 meaning the P4V, and the key is the
// number of shows plus that week. Four shows with the last unfinished give week 3 and key 4 + 3 =
// 7. Five finished shows give week 1 and key 6, the same key as three finished shows, which is why
// the cache also needs the count.
TEST_F(FedResultsTest, WeekTitleAndKeyFollowTheCalendar) {
  struct Row {
    int32_t shows;
    bool lastFinished;
    bool second;
    int32_t synced1, synced2;
    std::string title;
    int32_t key;
  };
  const std::vector<Row> rows{
      {5, true, false, 0, 0, "WEEK 1 RESULTS", 6},
      {5, false, false, 0, 0, "P4V RESULTS", 5},
      {4, false, false, 0, 0, "WEEK 3 RESULTS", 7},
      {3, true, false, 0, 0, "WEEK 3 RESULTS", 6},
      {0, true, false, 0, 0, "P4V RESULTS", 0},
      // A second brand counts the larger synced number and never steps back.
      {2, false, true, 6, 9, "WEEK 1 RESULTS", 10},
      {2, false, true, 8, 4, "P4V RESULTS", 8},
  };
  for (const Row& row : rows) {
    Shows(row.shows, row.lastFinished);
    player->SetIsSecondActive(row.second);
    // With a second brand the player's own list no longer matters: synced numbers 6 and 9 give 9,
    // week 1 and key 10. An unfinished show takes nothing off, so 8 stays 8 and reads as the P4V.
    if (row.second) {
      PlayerController::SecondFed fed;
      fed.synced1 = row.synced1;
      fed.synced2 = row.synced2;
      player->SFed() = fed;
    } else {
      // Clears the second brand's record so that a row without one does not see numbers from an
      // earlier row.
      player->SFed().reset();
    }
    const UIFedResult::FedWeek week = UIFedResult::WeekOf(*player);
    EXPECT_EQ(week.Title(), row.title) << row.shows << " " << row.second;
    EXPECT_EQ(week.key, row.key) << row.shows << " " << row.second;
  }
}

TEST_F(FedResultsTest, CachedShowIsCurrentOnlyForTheSameKeyAndCount) {
  UIFedResult screen;
  Shows(4, false);
  screen.PrepareShow(1, UIFedResult::WeekOf(*player));
  // Three of the four shows are finished, so the key is 4 + 3 = 7. It is stored beside the plain
  // count because different counts can share a key.
  EXPECT_EQ(Store().GetInt("SavedWeek1", 0), 7);
  EXPECT_EQ(Store().GetInt("SavedCount1", 0), 4);
  const auto first = CardIds(screen.showData);
  ASSERT_FALSE(first.empty());

  // The same week again, and after a restart (a new screen reading the stored show).
  screen.PrepareShow(1, UIFedResult::WeekOf(*player));
  EXPECT_EQ(CardIds(screen.showData), first);
  // A new screen starts with no show in memory, so equal card ids can only come from the stored
  // show and not from a second random draw.
  UIFedResult restarted;
  restarted.PrepareShow(1, UIFedResult::WeekOf(*player));
  EXPECT_EQ(CardIds(restarted.showData), first);
  EXPECT_EQ(restarted.showData.segments.size(), screen.showData.segments.size());

  // 3 finished shows give key 6 too, but another count: a new show is made.
  Store().SetInt("SavedWeek1", 6);
  Shows(3);
  const std::string before = Store().GetString("SavedShow1", "");
  // This screen still holds the earlier show in memory. The changed stored text proves that it did
  // not settle for that one.
  restarted.PrepareShow(1, UIFedResult::WeekOf(*player));
  EXPECT_EQ(Store().GetInt("SavedCount1", 0), 3);
  EXPECT_NE(Store().GetString("SavedShow1", ""), before);

  // A stored show that does not decode under a matching key is made anew.
  Store().SetString("SavedShow1", "not a show");
  UIFedResult broken;
  // Key and count still match from the step before, so the unreadable text is the only reason left
  // to make a new show.
  broken.PrepareShow(1, UIFedResult::WeekOf(*player));
  EXPECT_FALSE(broken.showData.segments.empty());
  EXPECT_NE(Store().GetString("SavedShow1", ""), "not a show");
}

// With no roster to draw on, every seat must go to a filler: one of fifteen men counted from
// NONAME_ID or one of five women counted from FENAME_ID. Several seeds are run because the seating
// and the ratings are random.
TEST_F(FedResultsTest, RivalWithNobodyGetsAFullShowOfFillers) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    platform::SeedRandom(seed);
    UIFedResult screen;
    // The three steps must run in this order: GetShow lays out the segments from the template,
    // Autofill fills the seats, and SetUpSegmentID then works on the seated cards and the winners
    // to settle the ids.
    screen.showData = screen.GetShow(0);
    screen.Autofill();
    screen.SetUpSegmentID();
    ASSERT_EQ(screen.showData.segments.size(), EveryKind().segments.size());
    for (const Segment& seg : screen.showData.segments) {
      // Declared inside the loop because a filler may return in another segment; he may only not
      // appear twice in the same one.
      std::set<int32_t> seen;
      int32_t wrestlers = 0;
      // Slot 0 is not a wrestler's seat, so counting starts at 1. An empty slot is allowed, but
      // whatever does sit in these slots must be a filler wrestler.
      for (std::size_t slot = 1; slot < seg.cards.size(); ++slot) {
        if (!seg.cards[slot]) continue;
        const int32_t id = seg.cards[slot]->id;
        ++wrestlers;
        const bool woman = id >= DataLoader::FENAME_ID;
        EXPECT_TRUE((id >= DataLoader::NONAME_ID && id < DataLoader::NONAME_ID + 15) ||
                    (woman && id < DataLoader::FENAME_ID + 5))
            << id;
        EXPECT_TRUE(seen.insert(id).second) << "filler " << id << " repeats in segment " << seg.id;
        auto* w = dynamic_cast<WrestlerBaseCard*>(seg.cards[slot].get());
        ASSERT_NE(w, nullptr);
        // A gender of true means a man, so it must be the opposite of the id falling in the
        // women's range.
        EXPECT_EQ(w->gender, !woman) << id;
        if (seg.segmentFilter == CardFilter::WRESTLERS_LADIES) EXPECT_TRUE(woman) << id;
        // Ordinary matches take men only and ladies' segments take women only. Mic spots and skits
        // without the ladies' filter may mix, so neither check covers them.
        if (!Segment::IsMicOrSkit(seg.segmentType) && seg.segmentFilter != CardFilter::WRESTLERS_LADIES)
          EXPECT_FALSE(woman) << id;
      }
      EXPECT_GE(wrestlers, 2) << static_cast<int32_t>(seg.segmentType);
      EXPECT_TRUE(seg.isFedSegment);
      // The rating is a float but must hold a whole number; a fraction would be lost in the cast
      // and break the equality.
      EXPECT_EQ(seg.segmentRating, static_cast<float>(static_cast<int32_t>(seg.segmentRating)));
      EXPECT_GE(seg.segmentRating, 3);
      EXPECT_LE(seg.segmentRating, 14);
      // A rival's show must leave no marks on its wrestlers: no skill change and no injury for any
      // team.
      for (int32_t change : seg.teamSkillChange) {
        EXPECT_EQ(change, 0);
      }
      for (bool hurt : seg.teamInjured) {
        EXPECT_FALSE(hurt);
      }
      ASSERT_EQ(seg.cardIDs.size(), seg.cards.size());
    }
  }
}

TEST_F(FedResultsTest, PlacedFillerHolderBlocksHisIndex) {
  ShowTemplates::Instance().otherFedsMonths = {ShowSO{{SegmentTemplate(SegmentType::MATCH, CardFilter::ALL, true, TitleType::WORLD)}}};
  // The challenger is drawn at random, so a single seed could miss a repeat by luck; twenty give
  // it many chances to show.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // Each show crowns its winner, so the holder is put back every time.
    Fed(0).champs[0] = {3, true};
    platform::SeedRandom(seed);
    UIFedResult screen;
    screen.showData = screen.GetShow(0);
    screen.Autofill();
    const Segment& seg = screen.showData.segments.at(0);
    ASSERT_TRUE(seg.cards[2]);
    // The holder {3, true} is stored as a filler index, not a card id, and has to be turned back
    // into NONAME_ID + 3. He takes slot 2 and the challenger slot 4.
    EXPECT_EQ(seg.cards[2]->id, DataLoader::NONAME_ID + 3);
    ASSERT_TRUE(seg.cards[4]);
    EXPECT_NE(seg.cards[4]->id, DataLoader::NONAME_ID + 3);
  }
}

TEST_F(FedResultsTest, HolderMissingFromTheCatalogueLeavesHisSlotToTheFilling) {
  Fed(0).champs[0] = {999, false};
  ShowTemplates::Instance().otherFedsMonths = {ShowSO{{SegmentTemplate(SegmentType::MATCH, CardFilter::ALL, true, TitleType::WORLD)}}};
  UIFedResult screen;
  // Id 999 is marked as a real card but has no record, so there is no holder to seat. The title
  // match must still be made, with a filler in slot 2 where he would have been.
  EXPECT_EQ(screen.GetChamp(0), nullptr);
  screen.showData = screen.GetShow(0);
  screen.Autofill();
  const Segment& seg = screen.showData.segments.at(0);
  ASSERT_TRUE(seg.cards[2]);
  EXPECT_GE(seg.cards[2]->id, DataLoader::NONAME_ID);
}

TEST_F(FedResultsTest, TitleWinnersBecomeRivalHolders) {
  struct Row {
    int32_t winner, index;
    ActivityWrestler holder;
  };
  // A filler's id is stored as an offset with the flag true. For the ladies' title, index 5, the
  // offset counts from FENAME_ID, so 1000017 becomes 2; for the others it counts from NONAME_ID,
  // so 1000003 becomes 3. An id below the fillers, such as 512, is kept whole with the flag false,
  // whatever the title.
  const std::vector<Row> rows{{1000017, 5, {2, true}},
                              {1000003, 0, {3, true}},
                              {1000000, 4, {0, true}},
                              {512, 0, {512, false}},
                              {512, 5, {512, false}}};
  for (const Row& row : rows) EXPECT_EQ(UIFedResult::HolderOf(row.winner, row.index), row.holder) << row.winner;

  // Played through: the ladies' title goes to the match's winner, stored under the rival's key.
  ShowTemplates::Instance().otherFedsMonths = {
      ShowSO{{SegmentTemplate(SegmentType::MATCH, CardFilter::WRESTLERS_LADIES, true, TitleType::LADIES)}}};
  UIFedResult screen;
  screen.showData = screen.GetShow(0);
  screen.Autofill();
  screen.SetUpSegmentID();
  const Segment& seg = screen.showData.segments.at(0);
  ASSERT_FALSE(seg.winnerIDs.empty());
  EXPECT_EQ(Fed(0).champs[5], UIFedResult::HolderOf(seg.winnerIDs[0], 5));
  // Reads the saved champions back as well, since a holder changed only in memory would be lost on
  // a restart.
  const auto stored = ActivityWrestler::LoadChampions(Store().GetString("FedChams0", ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[5], Fed(0).champs[5]);
}

TEST_F(FedResultsTest, RivalWrestlersAreCopiesAndHealThePlayersCharacter) {
  auto printed = Wrestler(500, 50, true);
  // Base and current skill differ on purpose: if the generator reset the shared catalogue record
  // instead of a copy, 77 would not survive.
  printed->stats.SkillBase = 40;
  printed->currentStats.SkillBase = 77;
  // The rival's roster lists character numbers, not card ids: 50 is the number given to card 500
  // above, which the player also owns.
  Fed(0).charNumbers = {50};
  auto mine = Own(500);
  mine->injured = true;
  mine->injureDuration = 3;
  ShowTemplates::Instance().otherFedsMonths = {ShowSO{{SegmentTemplate(SegmentType::MATCH)}}};
  UIFedResult screen;
  screen.showData = screen.GetShow(0);
  screen.Autofill();
  screen.SetUpSegmentID();
  const auto& ids = screen.showData.segments.at(0).cardIDs;
  // Without this the checks below would say nothing about sharing, because the wrestler might not
  // have been booked at all.
  ASSERT_NE(std::find(ids.begin(), ids.end(), 500), ids.end());
  EXPECT_EQ(printed->currentStats.SkillBase, 77) << "the catalogue record was reset";
  EXPECT_FALSE(mine->injured);
  EXPECT_EQ(mine->injureDuration, 0);
}

TEST_F(FedResultsTest, EliminationKeepsOneTwoOrThreeWinners) {
  struct Row {
    float v;
    int32_t had;
    std::size_t kept;
  };
  // The draw decides how many winners stay: up to 0.48 one, from 0.49 to 0.88 two, from 0.89
  // three. The rows sit on both sides of each step. The number kept cannot exceed the number
  // there, so 0.89 with two winners keeps two.
  const std::vector<Row> rows{{0.48f, 3, 1}, {0.49f, 3, 2}, {0.88f, 3, 2}, {0.89f, 3, 3}, {0.89f, 2, 2}, {0.1f, 0, 0}};
  for (const Row& row : rows) {
    auto random = std::make_shared<ScriptedRandom>();
    // The row's value is the one scripted fraction; the fallback covers further draws, so the
    // outcome does not depend on chance.
    random->fractions = {row.v};
    random->fallback = 0.0f;
    platform::SetRandomSource(random);
    UIFedResult screen;
    Segment seg;
    seg.segmentType = SegmentType::MATCH3;
    seg.isEliminationMatch = true;
    for (int32_t i = 0; i < row.had; ++i) {
      auto w = std::make_shared<WrestlerBaseCard>();
      w->id = 900 + i;
      seg.winners.push_back(w);
    }
    // Places the segment directly, without GetShow and Autofill, so the number of winners going in
    // is exactly the row's.
    screen.showData.segments = {seg};
    screen.SetUpSegmentID();
    platform::SetRandomSource(nullptr);
    const Segment& out = screen.showData.segments[0];
    EXPECT_EQ(out.winners.size(), row.kept) << row.v << " " << row.had;
    EXPECT_EQ(out.winnerIDs.size(), row.kept);
    // An elimination match that ends with no winner is recorded as a disqualification.
    EXPECT_EQ(out.DisQualify, row.had == 0 ? 1 : 0);
  }
}

TEST_F(FedResultsTest, ClaimPaysOnceClampedAndEmptiesDeclinedOffers) {
  // These store keys number the rivals from 1 to 3, while Fed(0) and FedChams0 count from 0.
  for (int32_t slot = 1; slot <= 3; ++slot) {
    DeclinedRecord declined;
    declined.value = {{100 + slot, true}, {200, false}};
    Store().SetString("Fed" + std::to_string(slot) + "FailCards", Helper::Serialize(declined));
  }
  Store().SetBool("CanRedeemPower", true);
  // Starting at 9, either possible pay goes past the limit: 9 + 2 and 9 + 3 must both end at 10.
  player->SetPower(9);
  const int32_t pay = UIFedResult::ClaimPower(*player);
  EXPECT_TRUE(pay == 2 || pay == 3);
  EXPECT_EQ(player->Power(), 10);
  // The default is the opposite of the expected value, so a missing key fails the check just as an
  // unchanged flag would.
  EXPECT_FALSE(Store().GetBool("CanRedeemPower", true));
  for (int32_t slot = 1; slot <= 3; ++slot) {
    const auto declined =
        Helper::Deserialize<DeclinedRecord>(Store().GetString("Fed" + std::to_string(slot) + "FailCards", ""));
    // The record has to stay readable and be empty, whichever answer its entries held; a blank or
    // removed string would fail here.
    ASSERT_TRUE(declined) << slot;
    EXPECT_TRUE(declined->value.empty()) << slot;
  }
}

TEST_F(FedResultsTest, ZevShowsItsOwnShowAndNeverPays) {
  Store().SetBool("CanRedeemPower", true);
  // Power 7 leaves room below the limit of 10, so a wrongly made payment would show instead of
  // being clamped away.
  player->SetPower(7);
  Shows(2);
  UIFedResult screen;
  screen.IsZEV = true;
  screen.GenerateZEVResult();
  // The flag is a one-time request: the caller sets it and generating the show clears it.
  EXPECT_FALSE(screen.IsZEV);
  EXPECT_EQ(player->Power(), 7);
  EXPECT_TRUE(Store().GetBool("CanRedeemPower", false));
  EXPECT_EQ(screen.showData.segments.size(), 2u);
  // Two finished shows give week 2 and key 2 + 2 = 4. ZEV's show is kept in slot 4, after the
  // three rivals' slots, so it cannot overwrite theirs.
  EXPECT_EQ(Store().GetInt("SavedWeek4", 0), 4);
  EXPECT_FALSE(Store().GetString("SavedShow4", "").empty());
}

TEST_F(FedResultsTest, ShippedTemplatesHoldOnlyTheKindsRivalsSeat) {
  // Loads into an object of its own, because SetUp has replaced the contents of the shared
  // instance with test templates.
  ShowTemplates shipped;
  ASSERT_TRUE(shipped.Load());
  const std::set<SegmentType> kinds{SegmentType::MATCH,      SegmentType::MATCH3,     SegmentType::TAG_MATCH,
                                    SegmentType::TAG2_MATCH, SegmentType::TAG3_MATCH, SegmentType::MIC_SPOT,
                                    SegmentType::SKIT};
  ASSERT_EQ(shipped.otherFedsMonths.size(), 3u);
  std::vector<const ShowSO*> all{&shipped.zev};
  for (const ShowSO& show : shipped.otherFedsMonths) all.push_back(&show);
  ASSERT_GE(shipped.months.size(), 12u);
  // Only the first three shows of each month are gathered; the fourth is not held to these limits.
  for (std::size_t month = 0; month < 12; ++month)
    for (std::size_t week = 0; week < 3; ++week) all.push_back(&shipped.months[month].shows.at(week));
  for (const ShowSO* show : all) {
    EXPECT_GE(show->segments.size(), 4u);
    for (const SegmentSO& seg : show->segments) EXPECT_TRUE(kinds.count(seg.segmentType));
  }
  // Each of the three rival shows needs a World title match of its own; one among them all is not
  // enough.
  for (const ShowSO& show : shipped.otherFedsMonths)
    EXPECT_TRUE(std::any_of(show.segments.begin(), show.segments.end(), [](const SegmentSO& seg) {
      return seg.isTitleMatch && seg.titleMatchType == TitleType::WORLD;
    }));
}

}  // namespace
}  // namespace tuvex::test
