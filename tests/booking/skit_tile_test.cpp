// The board's skit tile: the skit's name in upper case, up to six wrestlers with the panel grown
// for a fourth, and the team icon lit by the skit's own groups (the later skits check two groups
// in turn, so the second decides; any other skit checks all its wrestlers as one group).
#include <gtest/gtest.h>

#include "booking/UISkitSegment.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

class SkitTileTest : public SegmentSetupTest {
 protected:
  // An owned skit of that id and largest size, on the week's segment 0, with the tile bound.
  void Open(int32_t id, int32_t max) {
    auto skit = std::make_shared<SkitBaseCard>();
    skit->id = id;
    skit->cardType = CardType::SKIT;
    skit->name = "Team Talk";
    skit->wrestlerMin = 1;
    skit->wrestlerMax = max;
    player->AddCard(skit, true);
    PutShow(0, {Empty(0, SegmentType::SKIT)}, 288);
    tile.segmentID = 0;
    tile.ShowSegment(nullptr);
    ASSERT_NE(tile.currentSegment, nullptr);
    skitId = id;
  }
  void Lay(const std::vector<int32_t>& wrestlers) {
    std::vector<std::pair<int32_t, int32_t>> slots{{0, skitId}};
    for (std::size_t i = 0; i < wrestlers.size(); ++i)
      slots.emplace_back(static_cast<int32_t>(i + 1), wrestlers[i]);
    for (const int32_t w : wrestlers) Own(w);
    Book(0, 0, slots);
    tile.UpdateSegmentData();
  }

  UISkitSegment tile;
  int32_t skitId = 0;
};

TEST_F(SkitTileTest, NamesTheSkitAndItsWrestlersAndGrowsForAFourth) {
  struct Case {
    std::vector<int32_t> wrestlers;
    float height;
  };
  const Case cases[] = {{{8}, 245}, {{8, 27, 21}, 245}, {{8, 27, 21, 22}, 360}, {{8, 27, 21, 22, 11, 12}, 360}};
  Open(7001, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrestlers.size());
    tile.currentSegment->cards.assign(8, nullptr);
    Lay(c.wrestlers);
    EXPECT_EQ(tile.skitName, "TEAM TALK");
    EXPECT_FLOAT_EQ(tile.activeMinHeight, c.height);
    for (std::size_t i = 0; i < UISkitSegment::PLAYERS; ++i) EXPECT_EQ(tile.framesShown[i], i < c.wrestlers.size());
    EXPECT_EQ(tile.wrestlerNames[0], "Orrin Vask");
  }
}

TEST_F(SkitTileTest, TheTeamIconFollowsTheSkitsOwnGroups) {
  // Brannoc Ives (11) and Tolvar Reed (12) share faction 1; Gaskel Moor (13) and Orrin Vask (8)
  // share none.
  struct Case {
    int32_t skit;
    int32_t max;
    std::vector<int32_t> wrestlers;
    bool lit;
  };
  const Case cases[] = {
      {1221, 4, {11, 12, 13, 8}, false},  // the second group decides
      {1221, 4, {13, 8, 11, 12}, true},
      {1220, 3, {8, 11, 12}, true},       // slots 2 and 3 only
      {1220, 3, {11, 12, 8}, false},
      {1219, 2, {11, 12}, false},         // checks nothing
      {7002, 3, {11, 12}, false},         // one group of at least wrestlerMax
      {7003, 3, {11, 12, 15}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skit);
    Open(c.skit, c.max);
    tile.teamBonus.assign(tile.teamBonus.size(), false);
    Lay(c.wrestlers);
    ASSERT_FALSE(tile.teamBonus.empty());
    EXPECT_EQ(tile.teamBonus[0], c.lit);
  }
}

TEST_F(SkitTileTest, OnlyTheFourLaterSkitsCheckGroupsOfTheirOwn) {
  EXPECT_TRUE(UISkitSegment::TeamGroups(1219).has_value());
  EXPECT_TRUE(UISkitSegment::TeamGroups(1219)->empty());
  EXPECT_EQ(UISkitSegment::TeamGroups(1223)->size(), 2U);
  EXPECT_FALSE(UISkitSegment::TeamGroups(292).has_value()) << "the attack skits' groups are the setup's only";
}

}  // namespace
}  // namespace tuvex::test
