// The board's tiles of matches, battle royals, mic spots and tournament rounds: what each says,
// the contender marking, the mic spot's booked panel, and which setup each opens.
#include <gtest/gtest.h>

#include "booking/UIBattleRoyalSegment.h"
#include "booking/UIMatchSegment.h"
#include "booking/UIMatchType.h"
#include "booking/UIMicSpotSegment.h"
#include "data/seams/UICardsSeam.h"
#include "data/show/Calendar.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

class TypedTilesTest : public SegmentSetupTest {
 protected:
  // The programmes sit in the DataLoader singleton, and the registered picker handler captures
  // locals of its test by reference. Both must go before the next test runs, or it would see a
  // stale contender or call into a dead stack frame.
  void TearDown() override {
    DataLoader::Instance().programs.clear();
    UICardsSeam::openPickerSelect.Unregister();
    SegmentSetupTest::TearDown();
  }

  // Puts the segment into the week's show as segment 0 and binds the tile to it.
  template <class Tile>
  void Show(Tile& tile, Segment seg) {
    // The show must hold the segment before ShowSegment runs, because the tile is given only the
    // id 0 and finds the segment through it. Fields that steer ShowSegment, such as
    // setupInteractable, therefore have to be set on the tile before this helper is called.
    PutShow(0, {std::move(seg)}, 288);
    tile.segmentID = 0;
    tile.ShowSegment(nullptr);
    ASSERT_NE(tile.currentSegment, nullptr);
  }

  // Makes segment 0 of the booked week the month's contender segment.
  bool MakeContender() {
    // A month in force of show type 3, whose programme links this week's segment 0 onwards.
    const int32_t showType = 3;
    // The calendar is replaced first, since GetMonth hands out a pointer into it that a later
    // assignment could leave stale.
    player->Calendar() = Calendar(1999);
    tuvex::Month* month = player->Calendar().GetMonth(0, 0);
    if (!month) return false;
    month->showTypeID = showType;
    auto& programs = DataLoader::Instance().programs;
    // Two sets of twelve entries cover show types 0 to 23.
    programs.assign(2, {});
    for (auto& set : programs) set.program.resize(12);
    Program::Month link;
    // The link runs from segment 0 of the booked week to segment 1 of the week after, so the week
    // must already be set in UIShowSetup when this is called.
    link.from = {static_cast<float>(UIShowSetup::week->number), 0, 4};
    link.where = {static_cast<float>(UIShowSetup::week->number + 1), 1, 4};
    // Types up to 11 use set 0 and higher ones set 1, with the remainder of 12 as the index. Type
    // 3 gives set 0, entry 3; type 14 would give set 1, entry 2.
    programs[showType <= 11 ? 0 : 1].program[static_cast<std::size_t>(showType % 12)].segments = {link};
    // Returning the loader's own answer lets a test assert that the link took effect before it
    // checks a tile.
    return DataLoader::Instance().IsProgramContender(0);
  }
};

TEST_F(TypedTilesTest, MatchTileTexts) {
  struct Case {
    const char* name;
    SegmentType type;
    CardFilter filter;
    bool title;
    TitleMatchType titleType;
    bool tournament;
    Tournament round;
    const char* matchTitle;
    const char* matchName;
    const char* matchType;
    bool editable;
  };
  // A title type replaces the filter's name and changes the heading, and a tournament round
  // replaces the "1 vs 1" wording. Semifinals and finals are not editable, while round one still
  // is.
  const Case cases[] = {
      {"singles mixed", SegmentType::MATCH, CardFilter::WRESTLERS_MIXED, false, TitleMatchType::NONE, false,
       Tournament::A, "MATCH", "Mixed", "1 vs 1", true},
      {"triple threat ladies", SegmentType::MATCH3, CardFilter::WRESTLERS_LADIES, false, TitleMatchType::NONE, false,
       Tournament::A, "MATCH", "Ladies Only", "1 vs 1 vs 1", true},
      {"four-way world title", SegmentType::MATCH4, CardFilter::WRESTLERS_MAIN_EVENT, true, TitleMatchType::WORLD,
       false, Tournament::A, "WORLD TITLE MATCH", "World", "1 vs 1 vs 1 v 1", true},
      {"TV title", SegmentType::MATCH, CardFilter::WRESTLERS_ALL, true, TitleMatchType::CONTINENTAL, false,
       Tournament::A, "TV TITLE MATCH", "TV", "1 vs 1", true},
      {"semifinal", SegmentType::MATCH, CardFilter::WRESTLERS_OPENER, false, TitleMatchType::NONE, true,
       Tournament::AB, "MATCH", "Openers Only", "Semifinal Match", false},
      {"final", SegmentType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT, false, TitleMatchType::NONE, true,
       Tournament::ABFINAL, "MATCH", "Cruiserweight Only", "Tournament Finals", false},
      {"first round", SegmentType::MATCH, CardFilter::WRESTLERS_MIDCARDER, false, TitleMatchType::NONE, true,
       Tournament::C, "MATCH", "Midcarders Only", "Round One", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Segment seg = Empty(0, c.type);
    seg.segmentFilter = c.filter;
    seg.isTitleMatch = c.title;
    seg.titleMatchType = c.titleType;
    seg.isTournamentMatch = c.tournament;
    seg.segmentTournament = c.round;
    // A new tile for each case keeps texts and icons of the previous case from leaking in.
    UIMatchSegment tile;
    Show(tile, seg);
    EXPECT_EQ(tile.matchTitle, c.matchTitle);
    EXPECT_EQ(tile.matchName, c.matchName);
    EXPECT_EQ(tile.matchType, c.matchType);
    EXPECT_EQ(tile.Editable(), c.editable);
    EXPECT_EQ(tile.setupButtonText, c.title ? "+Title Match!" : "");
    EXPECT_EQ(tile.beltBonus[0], c.title);
  }
}

TEST_F(TypedTilesTest, MatchTileNamesItsSidesAndChecksTheirTeams) {
  Segment seg = Empty(0, SegmentType::MATCH4);
  // The steps of Show are written out here because the cards have to be booked between putting the
  // show and binding the tile. Each pair is a slot and a card id; slots 2, 4, 6 and 8 are the four
  // sides.
  PutShow(0, {seg}, 288);
  Book(0, 0, {{2, 11}, {4, 14}, {6, 41}, {8, 44}});
  UIMatchSegment tile;
  // Both icons start lit, so finding them still lit proves that the tile did not touch them.
  tile.teamBonus = {true, true};
  tile.segmentID = 0;
  tile.ShowSegment(nullptr);
  EXPECT_EQ(tile.wrestlerNames[0], "Brannoc Ives");
  EXPECT_EQ(tile.wrestlerNames[3], "Brick Hallor");
  EXPECT_FALSE(tile.wrestlerHeadshots[2].empty());
  EXPECT_EQ(tile.teamBonus, (std::vector<bool>{true, true})) << "no wrestler companion, the icons stay as they were";
  // Tolvar Reed beside Brannoc Ives: both of faction 1.
  Book(0, 0, {{3, 12}});
  // Slot 3, beside Brannoc Ives in slot 2, now holds what GetWrestlerManager returns for card 12.
  // That gives side 0 the wrestler companion it lacked above. The icons are put out first, so a
  // lit one must come from UpdateSegmentData.
  tile.currentSegment->cards[3] = UISegmentSetup::GetWrestlerManager(Own(12));
  tile.teamBonus = {false, false};
  tile.UpdateSegmentData();
  EXPECT_TRUE(tile.teamBonus[0]);
}

TEST_F(TypedTilesTest, BattleRoyalTileCountsItsEntrants) {
  UIBattleRoyalSegment tile;
  Show(tile, Empty(0, SegmentType::BATTLE_ROYAL_10));
  EXPECT_EQ(tile.matchTitle, "0 of 10");
  ASSERT_TRUE(MakeContender());
  // The contender link was made after the first binding, so the tile has to be shown again to pick
  // it up.
  tile.ShowSegment(nullptr);
  EXPECT_EQ(tile.matchTitle, "P4V Contender 0 of 10");
  EXPECT_TRUE(tile.currentSegment->segmentProgram);
  Book(0, 0, {{2, 8}, {3, 27}, {4, 21}});
  tile.UpdateSegmentData();
  // UpdateSegmentData writes the bare count, so the contender prefix that ShowSegment put there is
  // gone after a booking.
  EXPECT_EQ(tile.matchTitle, "3 of 10");
}

TEST_F(TypedTilesTest, TheContenderSegmentIsMarkedOnlyOnAnEditableTile) {
  ASSERT_TRUE(MakeContender());
  UIMatchSegment match;
  Show(match, Empty(0, SegmentType::MATCH));
  EXPECT_EQ(match.matchName, "P4V Contender");
  EXPECT_TRUE(match.currentSegment->segmentProgram);
  UIMicSpotSegment mic;
  Show(mic, Empty(0, SegmentType::MIC_SPOT));
  EXPECT_EQ(mic.conteder, "P4V Contender");
  // The preview's tiles cannot be set up: they mark nothing.
  UIMatchSegment preview;
  // Set before Show, because the marking happens while the segment is being shown. The contender
  // link is still in force, so only this flag keeps the filter's name in place.
  preview.setupInteractable = false;
  Segment seg = Empty(0, SegmentType::MATCH);
  seg.segmentFilter = CardFilter::WRESTLERS_LADIES;
  Show(preview, seg);
  EXPECT_EQ(preview.matchName, "Ladies Only");
  EXPECT_FALSE(preview.currentSegment->segmentProgram);
}

TEST_F(TypedTilesTest, RoyalRumbleTileCountsOfTwenty) {
  UIBattleRoyalSegment tile;
  Show(tile, Empty(0, SegmentType::BATTLE_ROYAL_20));
  // Slots 2 and 9 leave a gap, which shows that booked entrants are counted and not the highest
  // slot reached.
  Book(0, 0, {{2, 8}, {9, 27}});
  tile.UpdateSegmentData();
  EXPECT_EQ(tile.matchTitle, "2 of 20");
}

TEST_F(TypedTilesTest, MicSpotTileGrowsForAFourthWrestler) {
  struct Case {
    std::vector<int32_t> talkers;
    float height;
  };
  // The height stays 245 for up to three talkers and is 360 from the fourth on; a fifth adds
  // nothing more.
  const Case cases[] = {{{8}, 245}, {{8, 27, 21}, 245}, {{8, 27, 21, 22}, 360}, {{8, 27, 21, 22, 11}, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.talkers.size());
    UIMicSpotSegment tile;
    Show(tile, Empty(0, SegmentType::MIC_SPOT));
    // Slot 0 holds the mic spot card and the talkers follow from slot 1. For talkers 8, 27 and 21
    // the slots are 0:303, 1:8, 2:27 and 3:21, and the first three frames show.
    std::vector<std::pair<int32_t, int32_t>> slots{{0, 303}};
    for (std::size_t i = 0; i < c.talkers.size(); ++i) slots.emplace_back(static_cast<int32_t>(i + 1), c.talkers[i]);
    Book(0, 0, slots);
    tile.UpdateSegmentData();
    EXPECT_FLOAT_EQ(tile.activeMinHeight, c.height);
    EXPECT_EQ(tile.micSpotName, "TOWN HALL");
    for (std::size_t i = 0; i < UIMicSpotSegment::TALKERS; ++i) EXPECT_EQ(tile.framesShown[i], i < c.talkers.size());
    EXPECT_EQ(tile.wrestlerNames[0], "Orrin Vask");
  }
}

TEST_F(TypedTilesTest, MicSpotTileLightsItsTeamIconOnlyForTheWholeGroup) {
  UIMicSpotSegment tile;
  Show(tile, Empty(0, SegmentType::MIC_SPOT));
  auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(Own(303));
  // The group counts as whole only when this many talkers are booked, so two members of one
  // faction are not enough. Adding 15, who lists faction 1 among his, makes three who share it.
  mic->wrestlerMax = 3;
  // Brannoc Ives and Tolvar Reed share faction 1, Halden Crisp lists 1 and 2.
  Book(0, 0, {{0, 303}, {1, 11}, {2, 12}});
  tile.UpdateSegmentData();
  EXPECT_FALSE(tile.teamBonus[0]) << "two of a mic spot for three";
  Book(0, 0, {{3, 15}});
  tile.UpdateSegmentData();
  EXPECT_TRUE(tile.teamBonus[0]);
}

TEST_F(TypedTilesTest, TournamentRoundTileTexts) {
  struct Case {
    CardFilter filter;
    Tournament round;
    const char* matchName;
    const char* matchType;
  };
  // This tile words the filters differently from the match tile: the mixed filter reads "Men or
  // Ladies or Mixed" here, and plain "Mixed" belongs to the filter for all wrestlers.
  const Case cases[] = {
      {CardFilter::WRESTLERS_MIXED, Tournament::AB, "Men or Ladies or Mixed", "Semifinal Match"},
      {CardFilter::WRESTLERS_ALL, Tournament::CD, "Mixed", "Semifinal Match"},
      {CardFilter::WRESTLERS_LADIES, Tournament::FINAL, "Ladies Only", "Tournament Finals"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matchName);
    Segment seg = Empty(0, SegmentType::MATCH);
    seg.segmentFilter = c.filter;
    seg.isTournamentMatch = true;
    seg.segmentTournament = c.round;
    UIMatchType tile;
    Show(tile, seg);
    EXPECT_EQ(tile.matchName, c.matchName);
    EXPECT_EQ(tile.matchType, c.matchType);
    EXPECT_FALSE(tile.CheckVenue(2, 0));
  }
}

TEST_F(TypedTilesTest, TournamentRoundHandsItsPickerToTheCollection) {
  UIMatchType tile;
  UISelector picker;
  tile.selector = &picker;
  Show(tile, Empty(0, SegmentType::MATCH));
  std::vector<UISelector*> opened;
  // The handler records addresses, so the final comparison checks both that the tile passed on
  // this very picker and that it did so exactly once.
  UICardsSeam::openPickerSelect.Register([&](UISelector& p) { opened.push_back(&p); });
  tile.OpenSegmentSetup();
  EXPECT_EQ(opened, (std::vector<UISelector*>{&picker}));
}

}  // namespace
}  // namespace tuvex::test
