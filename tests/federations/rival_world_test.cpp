// The rivals' world: the dealing of the characters, the pools and the draws of holders and
// headline items, and the holders kept in the store.
#include <set>

#include "federations/rival_world_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

// Which record each character was dealt to, -1 for none.
int32_t DealtTo(int32_t character) {
  // The search stops at the first rival that has the character, so the result is an index from 0,
  // one less than the rival's number on the screen.
  for (int32_t j = 0; j < RivalWorld::RIVALS; ++j)
    if (RivalWorld::Instance().otherFeds[static_cast<std::size_t>(j)].charNumbers.count(character)) return j;
  return -1;
}

// Keeps the list's order, so comparing the result checks the order of a pool as well as its
// members.
std::vector<int32_t> Ids(const UIActivity::WrestlerList& list) {
  std::vector<int32_t> ids;
  for (const auto& w : list) ids.push_back(w->id);
  return ids;
}

TEST_F(RivalWorldTest, DealingIsTheSameEveryTimeAndPartnersFollowTheirWrestler) {
  Wrestler(1, 1, true);
  Wrestler(2, 2, true);
  Wrestler(3, 3, true);
  Wrestler(4, 1, true);  // a second version of character 1
  Wrestler(5, 5, false, 130);
  Flavor(500, CardType::TAG_TEAM, "1", "3");
  // Characters 1, 2 and 3 are all heavy Midcard men. Character 1 goes to the first rival and pulls
  // in 3 through the tag team card, 2 goes to the second rival, and the lady starts again at the
  // first.
  UIActivity::GetData();
  const auto first = RivalWorld::Instance().otherFeds;
  EXPECT_EQ(first[0].charNumbers, (std::set<int32_t>{1, 3, 5})) << "3 follows 1 into the first rival";
  EXPECT_EQ(first[1].charNumbers, (std::set<int32_t>{2}));
  EXPECT_EQ(first[2].charNumbers, (std::set<int32_t>{}));
  EXPECT_EQ(DealtTo(5), 0) << "a lady has her own counter";
  // A second deal over the filled records must neither move a character nor add one.
  UIActivity::GetData();
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(RivalWorld::Instance().otherFeds[j].charNumbers, first[j].charNumbers);
}

TEST_F(RivalWorldTest, ASecondBrandAtSlotTwoLeavesEveryBucketAlternatingOneAndThree) {
  player->SetIsSecondActive(true);
  player->SFed().emplace();
  // The slot counts from 1, so the second brand takes the place of otherFeds[1], and only indexes
  // 0 and 2 are dealt to.
  player->SFed()->activity = 2;
  // Three buckets: heavy Midcard men, light Midcard men, Legendary ladies (and an unknown status
  // that shares the Legendary counter).
  for (int32_t i = 0; i < 6; ++i) Wrestler(10 + i, 10 + i, true, 250);
  for (int32_t i = 0; i < 4; ++i) Wrestler(30 + i, 30 + i, true, 180);
  Wrestler(50, 50, false, 130, Status::Legendary);
  Wrestler(51, 51, false, 130, static_cast<Status>(9));
  Wrestler(52, 52, false, 130, Status::Legendary);
  UIActivity::GetData();
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(DealtTo(10 + i), i % 2 == 0 ? 0 : 2) << "heavy " << i;
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(DealtTo(30 + i), i % 2 == 0 ? 0 : 2) << "light " << i;
  EXPECT_EQ(DealtTo(50), 0);
  // With a counter of its own, 51 would have gone to rival 0; sharing the counter puts it between
  // 50 and 52, which is why 52 is back at 0.
  EXPECT_EQ(DealtTo(51), 2) << "an unknown status counts as Legendary";
  EXPECT_EQ(DealtTo(52), 0);
  EXPECT_TRUE(Fed(1).charNumbers.empty());
}

TEST_F(RivalWorldTest, AnEmptyPoolGivesFillersInTheirRangesAndKeepsCoupleAndFeud) {
  // Both ends are included. Men have fifteen generic names and ladies five, so 0 to 14 and 0 to 4
  // are whole tables. Titles 1 and 2 split the men's table and titles 6 and 7 the ladies', so two
  // filler partners can't be the same person.
  constexpr std::array<std::pair<int32_t, int32_t>, 8> RANGES{
      {{0, 14}, {0, 7}, {8, 14}, {0, 14}, {0, 14}, {0, 4}, {0, 1}, {2, 4}}};
  // Sixty seeds and three rivals give 180 draws for each title, enough for both ends of a
  // fifteen-wide range to turn up. The seeds are fixed, so the outcome is the same on every run.
  std::array<std::set<int32_t>, 8> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    platform::SeedRandom(seed);
    // Holders are kept in the store from one generation to the next; without this every seed after
    // the first would find the first one's holders again.
    Store().DeleteAll();
    RivalWorld::Instance() = RivalWorld{};
    // With nobody in the pool there is no pair to choose, and the old ids must stay as they are
    // instead of being reset.
    Fed(1).couple = 77;
    Fed(1).feud = 88;
    UIActivity::GenerateOtherFeds();
    EXPECT_TRUE(RivalWorld::Instance().isFedGenerated);
    for (int32_t j = 0; j < 3; ++j) {
      const OtherFed& fed = Fed(j);
      for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(fed.champs[i].isNoName) << "title " << i;
        EXPECT_GE(fed.champs[i].id, RANGES[i].first) << "title " << i;
        EXPECT_LE(fed.champs[i].id, RANGES[i].second) << "title " << i;
        seen[i].insert(fed.champs[i].id);
      }
      EXPECT_TRUE(fed.mic.isNoName);
      EXPECT_TRUE(fed.skit.isNoName);
      EXPECT_LE(fed.mic.id, 14);
      EXPECT_LE(fed.skit.id, 4);
      // The table written to the store must decode to exactly the holders in memory, as the next
      // generation starts from it.
      const auto stored = ActivityWrestler::LoadChampions(Store().GetString("FedChams" + std::to_string(j), ""));
      ASSERT_TRUE(stored.has_value());
      EXPECT_EQ(*stored, fed.champs);
    }
    EXPECT_EQ(Fed(1).couple, 77);
    EXPECT_EQ(Fed(1).feud, 88);
  }
  // Both ends of every range are drawn.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(seen[i].count(RANGES[i].first)) << "title " << i;
    EXPECT_TRUE(seen[i].count(RANGES[i].second)) << "title " << i;
  }
}

TEST_F(RivalWorldTest, AHolderStillInThePoolKeepsHisTitleAndABoughtOneLosesIt) {
  for (int32_t i = 0; i < 12; ++i) Wrestler(100 + i, 100 + i, true, 250, Status::Midcard, i);
  // The pool is filled directly because GetData(), which would deal the characters, isn't called
  // here.
  for (int32_t i = 0; i < 12; ++i) Fed(0).charNumbers.insert(100 + i);
  ActivityWrestler::Champions champs{};
  champs[0] = {103, false};
  champs[5] = {3, true};  // a filler lady keeps hers whatever the pool
  Store().SetString("FedChams0", ActivityWrestler::SaveChampions(champs));
  // The store is not cleared between seeds, so each round reads back what the previous one saved.
  // Ten rounds with the same holder show that he was kept and not drawn again by luck.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    platform::SeedRandom(seed);
    UIActivity::GenerateOtherFeds();
    EXPECT_EQ(Fed(0).champs[0], (ActivityWrestler{103, false}));
    EXPECT_EQ(Fed(0).champs[5], (ActivityWrestler{3, true}));
  }
  // Once the player has the card, the character leaves the rival's numbers, so the stored holder
  // is no longer in the pool and a new one is drawn.
  Own(103);
  UIActivity::GenerateOtherFeds();
  EXPECT_NE(Fed(0).champs[0].id, 103) << "the player bought him";
  EXPECT_FALSE(Fed(0).charNumbers.count(103));
}

TEST_F(RivalWorldTest, AVersionOnSaleEndsItsCharactersWalkAndDraftedWrestlersJoin) {
  Wrestler(10, 10, true);
  Wrestler(11, 10, true);
  Wrestler(12, 10, true);
  Wrestler(20, 20, true);
  Wrestler(30, 30, true);
  Wrestler(31, 30, true);
  Fed(0).charNumbers = {10, 20};
  // The versions of character 10 are walked in the order 10, 11, 12. The walk stops at 11, so 10
  // is listed and 12 is not, although only 11 is on sale.
  Store().SetInt("StoreIDs2", 11);
  EXPECT_EQ(Ids(UIActivity::Pool(0)), (std::vector<int32_t>{10, 20})) << "the second version is on sale";
  // Now the walk stops at its first version and the character adds nobody. Both the daily and the
  // exclusive slots count as on sale.
  Store().SetInt("StoreExclusiveIDs1", 10);
  EXPECT_EQ(Ids(UIActivity::Pool(0)), (std::vector<int32_t>{20}));
  player->Fed1DraftCards() = {30};
  EXPECT_EQ(Ids(UIActivity::Pool(0)), (std::vector<int32_t>{20, 30})) << "by character: its first version";
  // This flag changes what the draft numbers mean: without it 30 is a character and gives its
  // first version, with it 31 is a card and gives exactly that version.
  player->SetIsNewDraft(true);
  player->Fed1DraftCards() = {31, 999};
  EXPECT_EQ(Ids(UIActivity::Pool(0)), (std::vector<int32_t>{20, 31})) << "by card id; an unknown id adds nothing";
}

TEST_F(RivalWorldTest, ARealHolderIsOneOfTheTenHighestPushedAndTagPartnersDiffer) {
  // Push rises with the id, from 0 for 200 to 19 for 219, so the ten highest are 210 to 219.
  for (int32_t i = 0; i < 20; ++i) Wrestler(200 + i, 200 + i, true, 250, Status::Midcard, i);
  for (int32_t i = 0; i < 6; ++i) Wrestler(300 + i, 300 + i, false, 130, Status::Midcard, i);
  for (int32_t i = 0; i < 20; ++i) Fed(2).charNumbers.insert(200 + i);
  for (int32_t i = 0; i < 6; ++i) Fed(2).charNumbers.insert(300 + i);
  int32_t real = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::SeedRandom(seed);
    // Only the store is cleared, so that holders are drawn again; the world must stay, because it
    // carries the characters filled in above.
    Store().DeleteAll();
    UIActivity::GenerateOtherFeds();
    const auto& champs = Fed(2).champs;
    if (!champs[0].isNoName) {
      ++real;
      EXPECT_GE(champs[0].id, 210) << "among the ten highest Push";
    }
    // Compared only when both are real, since a filler's number and a card id count different
    // things.
    if (!champs[1].isNoName && !champs[2].isNoName) {
      EXPECT_NE(champs[1].id, champs[2].id);
    }
    if (!champs[6].isNoName && !champs[7].isNoName) {
      EXPECT_NE(champs[6].id, champs[7].id);
    }
    for (std::size_t i = 5; i < 8; ++i) {
      if (!champs[i].isNoName) {
        EXPECT_GE(champs[i].id, 300) << "a lady's title went to a lady";
      }
    }
  }
  // About 39 of the 40 draws should be real, so 35 leaves room for chance.
  EXPECT_GE(real, 35) << "with twenty candidates a title is real with 0.98";
}

TEST_F(RivalWorldTest, StoredHoldersThatDoNotDecodeOrOverrunTheNameTablesAreDrawnAfresh) {
  Store().SetString("FedChams0", "not a table");
  ActivityWrestler::Champions seven{};
  // A valid table cut short after ten characters, so the failure lies in its length and not in its
  // opening.
  Store().SetString("FedChams1", ActivityWrestler::SaveChampions(seven).substr(0, 10));
  ActivityWrestler::Champions wide{};
  // This table decodes, but filler 40 lies beyond the fifteen names, so it has to be refused by
  // range.
  for (auto& c : wide) c = {40, true};
  Store().SetString("FedChams2", ActivityWrestler::SaveChampions(wide));
  UIActivity::GenerateOtherFeds();
  for (int32_t j = 0; j < 3; ++j) {
    for (const ActivityWrestler& c : Fed(j).champs) {
      EXPECT_TRUE(c.isNoName);
      EXPECT_LE(c.id, 14) << "rival " << j;
      EXPECT_FALSE(RivalWorld::GenericName(true, j + 1, c.id).empty());
    }
    // The bad text must also have been replaced in the store, or it would be met again at the next
    // generation.
    EXPECT_TRUE(ActivityWrestler::LoadChampions(Store().GetString("FedChams" + std::to_string(j), "")).has_value());
  }
  EXPECT_EQ(RivalWorld::GenericName(false, 1, 5), "") << "past the ladies' table";
  // There are three rivals, so number 4 has no names.
  EXPECT_EQ(RivalWorld::GenericName(true, 4, 0), "");
}

TEST_F(RivalWorldTest, CoupleAndFeudNeedTheirWrestlersInThePoolAndPruneTheOtherVersions) {
  Wrestler(1, 1, true);
  Wrestler(2, 1, true);  // another version of the man
  Wrestler(3, 3, false, 130);
  Wrestler(4, 4, true);
  Wrestler(5, 5, true);
  Wrestler(6, 5, true);
  Flavor(600, CardType::TAG_TEAM, "1", "3");
  Flavor(601, CardType::TAG_TEAM, "4", "5");  // two men: no couple
  Flavor(602, CardType::BLOOD_FEUD, "4", "5");
  Flavor(603, CardType::BLOOD_FEUD, "4", "9");  // 9 is in no pool
  Fed(0).charNumbers = {1, 3, 4, 5};
  // A copy that both calls prune in place: the feud is chosen from what the couple left. One card
  // fits each of them, so the result doesn't depend on the seed.
  auto pool = UIActivity::Pool(0);
  UIActivity::GenerateCouple(0, pool);
  EXPECT_EQ(Fed(0).couple, 600);
  EXPECT_EQ(Ids(pool), (std::vector<int32_t>{1, 3, 4, 5, 6})) << "the man's other version left";
  UIActivity::GenerateFeud(0, pool);
  EXPECT_EQ(Fed(0).feud, 602);
  // Card 6 is the other version of character 5, who is in the feud, so it goes too.
  EXPECT_EQ(Ids(pool), (std::vector<int32_t>{1, 3, 4, 5}));
}

TEST_F(RivalWorldTest, TheLeavingWrestlerIsTheRivalsLastOneOnSaleInTheDailyShop) {
  Wrestler(10, 10, true);
  Wrestler(20, 20, true);
  Wrestler(30, 30, true);
  Fed(1).charNumbers = {10, 20};
  Store().SetInt("StoreIDs0", 10);
  Store().SetInt("StoreIDs1", 30);
  Store().SetInt("StoreIDs3", 20);
  // Character 10 is on sale in an exclusive slot as well; if those slots counted and were read
  // last, the answer would be 10.
  Store().SetInt("StoreExclusiveIDs0", 10);
  UIActivity::GenerateLeave(1);
  EXPECT_EQ(Fed(1).shop, 20);
  Store().DeleteAll();
  // With nothing on sale the earlier 20 must be overwritten by 0, not left standing.
  UIActivity::GenerateLeave(1);
  EXPECT_EQ(Fed(1).shop, 0);
}

}  // namespace
}  // namespace tuvex::test
