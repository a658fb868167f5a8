// The segment tile's shared rules: binding to a segment, taking booked cards back, the team and
// venue bonus icons, and where a dragged tile's spacer goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/UISegment.h"
#include "support/show_board_fixture.h"

namespace tuvex::test {
namespace {

// Gives each test three catalogue wrestlers without a faction, so only the factions a test sets
// can light an icon. The catalogue is shared between tests, which is why SetUp resets every
// wrestler and not just these three.
class SegmentTileTest : public ShowBoardTest {
 protected:
  std::vector<int32_t> ids;

  void SetUp() override {
    ShowBoardTest::SetUp();
    for (auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (!card || card->cardType != CardType::WRESTLER) continue;
      card->faction = "0";
      if (ids.size() < 3) ids.push_back(id);
    }
    // A fatal failure here skips the test body, which indexes ids up to 2.
    ASSERT_EQ(ids.size(), 3u);
  }

  // Changes the shared catalogue card itself. The id must exist, since the result of Find is
  // dereferenced unchecked.
  static void SetFaction(int32_t id, std::string faction) {
    (*DataLoader::Instance().wrestlers.Find(id))->faction = std::move(faction);
  }
};

TEST_F(SegmentTileTest, TeamIconLightsOnlyForASharedFactionOtherThanNone) {
  struct Case {
    const char* name;
    std::string a, b;
    bool lit;
  };
  // Factions are comma lists compared entry by entry, with spaces ignored: "12, 3" shares 3 with
  // "3". The entry 0 means none and never matches.
  const Case cases[] = {
      {"both without faction (0)", "0", "0", false},
      {"one shared faction", "4", "4", true},
      {"one in two factions, the other in one of them", "2,4", "4", true},
      {"different factions", "2", "4", false},
      {"spaced list", "12, 3", "3", true},
  };
  UISegment tile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFaction(ids[0], c.a);
    SetFaction(ids[1], c.b);
    // Preset to the opposite of the expected state, so CheckSide has to write the icon both when
    // lighting and when clearing it.
    tile.teamBonus[1] = !c.lit;
    tile.CheckSide({ids[0], ids[1]}, 1);
    EXPECT_EQ(tile.teamBonus[1], c.lit);
  }
}

TEST_F(SegmentTileTest, TeamIconLightsForAPlayerStableWhateverTheCatalogueSays) {
  SetFaction(ids[0], "2");
  SetFaction(ids[1], "5");
  PlayerController::Stable stable;
  stable.members[0] = ids[0];
  stable.members[1] = ids[1];
  player->Stables().push_back(stable);
  UISegment tile;
  tile.CheckSide({ids[0], ids[1]}, 0);
  EXPECT_TRUE(tile.teamBonus[0]);
  // ids[2] is not in the stable and his faction is still 0, so the icon goes out again.
  tile.CheckSide({ids[0], ids[2]}, 0);
  EXPECT_FALSE(tile.teamBonus[0]);
}

TEST_F(SegmentTileTest, VenueIconLightsForTheVenuesFocusAndIsNeverHiddenHere) {
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 300;
  venue->focus = "4";
  player->AddCard(venue, true);
  auto show = PutShow(0, {Seg(1)}, 300);
  show->segments[0].cards.resize(15);
  show->segments[0].cards[2] = CatalogueWrestler(ids[0]);
  UISegment tile;
  tile.segmentID = 0;
  tile.ShowSegment(nullptr);
  ASSERT_EQ(tile.currentSegment, &show->segments[0]);

  tile.venueBonus[0] = true;
  EXPECT_FALSE(tile.CheckVenue(4, 0)) << "an empty slot";
  EXPECT_TRUE(tile.venueBonus[0]) << "left as it was";

  tile.venueBonus[0] = false;
  SetFaction(ids[0], "14");
  // The focus 4 must equal a whole entry. A plain text search would find it inside 14.
  EXPECT_FALSE(tile.CheckVenue(2, 0)) << "4 is not 14";
  SetFaction(ids[0], "2,4");
  EXPECT_TRUE(tile.CheckVenue(2, 0));

  show->venueCard = 0;
  tile.venueBonus[0] = true;
  EXPECT_TRUE(tile.CheckVenue(2, 0)) << "without a venue the icon's state is answered";
  tile.venueBonus[0] = false;
  EXPECT_FALSE(tile.CheckVenue(2, 0));
}

TEST_F(SegmentTileTest, BookedCardsComeBackIntoTheSegmentAndThePreviewMarksItPending) {
  auto show = PutShow(0, {Seg(1)}, 288);
  UISegment tile;
  tile.segmentID = 0;
  tile.ShowSegment(nullptr);
  EXPECT_FALSE(tile.pendingShown);
  std::vector<std::shared_ptr<BaseCard>> cards(15);
  cards[2] = CatalogueWrestler(ids[0]);
  show->segments[0].isPendingSetup = true;
  tile.SetSegmentData(cards);
  EXPECT_FALSE(show->segments[0].isPendingSetup);
  EXPECT_EQ(show->segments[0].cards[2], cards[2]);

  Show preview;
  preview.segments = {Seg(5)};
  // Given a show, the tile binds to that one instead of the week's, and sets the pending flag in
  // the preview's own segment.
  tile.ShowSegment(&preview);
  EXPECT_TRUE(preview.segments[0].isPendingSetup);
  EXPECT_TRUE(tile.pendingShown);

  // The preview has only segment 0, so index 3 must also drop the pointer kept from the previous
  // call.
  tile.segmentID = 3;
  tile.ShowSegment(&preview);
  EXPECT_EQ(tile.currentSegment, nullptr) << "no such segment";
}

TEST(SegmentDropTest, SpacerFollowsThePointerDownTheList) {
  const std::vector<float> heights{100, 100, 100, 10};  // three tiles and the spacer
  struct Case {
    float y;
    std::size_t index;
  };
  // y falls as the pointer moves down. The first change comes between 104 and 106, just past the
  // first tile's 100, and far below the list the index stays at 2, the last tile.
  const Case cases[] = {{0, 0}, {-50, 0}, {-104, 0}, {-106, 1}, {-250, 2}, {-5000, 2}};
  for (const Case& c : cases) EXPECT_EQ(UISegment::DropIndex(c.y, heights), c.index) << c.y;
  EXPECT_EQ(UISegment::DropIndex(-10, {}), 0u);
}

}  // namespace
}  // namespace tuvex::test
