// The bonus labels a booking announces: the venue and debut bonuses of a wrestler slot once per
// side cache, and the faction team bonus of a side by stable or catalogue faction.
#include <gtest/gtest.h>

#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

class BonusLabelsTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  // The plain base setup is enough here, since the tests call its label checks directly and never
  // lay out a screen.
  UISegmentSetup setup;

  // A singles match at the coliseum, whose focus is faction 5, with the wrestlers booked.
  void Match(const std::vector<std::pair<int32_t, int32_t>>& slots, const std::string& focus = "5") {
    OwnVenue(276, "ALL");
    (*DataLoader::Instance().venues.Find(276))->focus = focus;
    PutShow(0, {Empty(0, SegmentType::MATCH)}, 276);
    Book(0, 0, slots);
    tile.segmentID = 0;
    // Points into the show's own segment, so it is taken only after the show has been put in place
    // and booked.
    tile.currentSegment = &player->MyShows()[0]->segments[0];
    // This pointer is static and shared by the setups, so a test has to aim it at its own tile
    // before it calls a check.
    UISegmentSetup::segmentDisplay = &tile;
  }

  // Stables are counted from 1 here, so n = 3 fills index 2 and matches the number in the label
  // "Team 3 Bonus". Unused member places become 0, and the list must fit the member array because
  // the copy does not check its length.
  void Stable(std::size_t n, const std::string& name, std::vector<int32_t> members) {
    auto& stable = player->Stables().at(n - 1);
    stable.name = name;
    stable.members.fill(0);
    std::copy(members.begin(), members.end(), stable.members.begin());
  }
};

TEST_F(BonusLabelsTest, VenueBonusOncePerSideCache) {
  // Mira Coldwell's faction is 5, Brannoc Ives's 1.
  Match({{2, 124}, {4, 11}});
  EXPECT_TRUE(setup.CheckVenue(2, 1));
  EXPECT_FALSE(setup.CheckVenue(4, 2));
  EXPECT_EQ(setup.bonuses, (std::set<std::string>{"Venue Bonus!"}));
  setup.bonuses.clear();
  // Fills the cache of side 1 with 124, which is how CheckVenue then knows that the wrestler in
  // slot 2 has been counted.
  setup.CheckFaction({124}, 1);
  EXPECT_FALSE(setup.CheckVenue(2, 1)) << "his side was worked out already";
  EXPECT_TRUE(setup.CheckVenue(2, 7)) << "sides without a cache are always asked";
  EXPECT_FALSE(setup.CheckVenue(6, 3)) << "an empty slot";
}

TEST_F(BonusLabelsTest, NoVenueBonusWithoutAFocusOrAVenue) {
  Match({{2, 124}}, "");
  EXPECT_FALSE(setup.CheckVenue(2, 1));
  // Takes the venue away, and the focus is set back to 5 afterwards, so the missing venue alone
  // explains the second refusal.
  player->CurrentShow()->venueCard = 0;
  (*DataLoader::Instance().venues.Find(276))->focus = "5";
  EXPECT_FALSE(setup.CheckVenue(2, 1));
  EXPECT_TRUE(setup.bonuses.empty());
}

TEST_F(BonusLabelsTest, DebutBonusForADebutingWrestlerNotYetCached) {
  Match({{2, 11}, {4, 12}});
  player->DebutBonus() = {12};
  setup.CheckDebut(2, 1);
  EXPECT_TRUE(setup.bonuses.empty());
  setup.CheckDebut(4, 2);
  EXPECT_EQ(setup.bonuses, (std::set<std::string>{"Debut Bonus!"}));
  setup.bonuses.clear();
  // Puts the debuting wrestler into the cache of side 2 by hand. He is still listed in DebutBonus,
  // so only the cache can hold the label back.
  setup.teamBonus2 = {12};
  setup.CheckDebut(4, 2);
  EXPECT_TRUE(setup.bonuses.empty());
}

TEST_F(BonusLabelsTest, FactionTeamBonusLabels) {
  Match({});
  struct Case {
    const char* name;
    std::vector<int32_t> team;
    const char* label;  // nullptr: no label
  };
  Stable(2, "The Iron Circle", {8, 27});
  Stable(3, "", {21, 22});
  const Case cases[] = {
      {"a named stable", {8, 27}, "The Iron Circle Bonus!"},
      {"an unnamed stable", {21, 22}, "Team 3 Bonus"},
      {"a shared catalogue faction", {124, 132}, "Faction Team Bonus!"},
      {"a faction in a list", {11, 15}, "Faction Team Bonus!"},
      {"only faction 0 shared", {45, 49}, nullptr},
      {"nothing shared", {11, 14}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setup.bonuses.clear();
    setup.teamBonus1.clear();
    setup.CheckFaction(c.team, 1);
    if (c.label)
      EXPECT_EQ(setup.bonuses, (std::set<std::string>{c.label}));
    else
      EXPECT_TRUE(setup.bonuses.empty());
    // The side is remembered even when it earns no label, so a side without a bonus is not worked
    // out a second time either.
    EXPECT_EQ(setup.teamBonus1, c.team);
  }
}

TEST_F(BonusLabelsTest, ASideIsWorkedOutAgainOnlyWhenItChanges) {
  Match({});
  setup.CheckFaction({124, 132}, 2);
  ASSERT_EQ(setup.bonuses.size(), 1u);
  setup.bonuses.clear();
  setup.CheckFaction({124, 132}, 2);
  EXPECT_TRUE(setup.bonuses.empty()) << "the same side in the same order";
  setup.CheckFaction({132, 124}, 2);
  EXPECT_EQ(setup.bonuses.size(), 1u) << "another order is another side";
  EXPECT_EQ(setup.teamBonus2, (std::vector<int32_t>{132, 124}));
  setup.CheckFaction({11}, 9);
  EXPECT_EQ(setup.teamBonus3, (std::vector<int32_t>{11})) << "other sides use the third cache";
}

TEST_F(BonusLabelsTest, FactionIdsOutsideTheCatalogueAndTheStablesAreIgnored) {
  Match({});
  // Both list faction 99: beyond the five catalogue factions and the nine stables.
  for (int32_t id : {45, 49}) (*DataLoader::Instance().wrestlers.Find(id))->faction = "99";
  setup.CheckFaction({45, 49}, 1);
  EXPECT_TRUE(setup.bonuses.empty());
  for (int32_t id : {45, 49}) (*DataLoader::Instance().wrestlers.Find(id))->faction = "-4,x";
  // The order is turned round on purpose. {45, 49} is already cached for side 1, and asking for it
  // again would return early without reading the new text, in which neither the negative number
  // nor the letter may count as a faction.
  setup.CheckFaction({49, 45}, 1);
  EXPECT_TRUE(setup.bonuses.empty());
}

}  // namespace
}  // namespace tuvex::test
