// The show board: opening and clearing the week's show, the ready check, the venue choice and the
// repeat-venue rule, the merch count, and starting the show in the board's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/session/TutorialState.h"
#include "support/show_board_fixture.h"

namespace tuvex::test {
namespace {

using Tournament = Segment::Tournament;

// Here the board is a plain object on the stack, not a built screen, so the tests read its fields,
// such as `merchSpotsText`, where the screen would show labels. The shared fixture books shows
// with PutShow and records what leaves the board in `popUps`, `handedOver` and `resultsFilled`.
class ShowSetupTest : public ShowBoardTest {};

TEST_F(ShowSetupTest, FirstOpeningClearsTheWeeksShowAndOpeningAgainOnlyRedraws) {
  // Venue 0, an occupied card slot and the three flags set below separate what clearing resets
  // from what it keeps: the flags survive, while the venue and the cards do not.
  auto booked = PutShow(0, {Seg(7), Seg(8, SegmentType::MIC_SPOT)}, 0);
  booked->autofill = true;
  booked->rearrange = true;
  booked->bonusesAdded[1] = true;
  booked->segments[0].cards.resize(15);
  booked->segments[0].cards[2] = CatalogueWrestler(11);

  UIShowSetup board;
  board.Opened();
  const auto cleared = player->MyShows()[0];
  // `booked` keeps the old show alive, so comparing pointers reliably tells the copy from the
  // original.
  ASSERT_NE(cleared, booked) << "the entry is replaced by its cleared copy";
  EXPECT_EQ(UIShowSetup::showID, 0);
  EXPECT_TRUE(cleared->autofill);
  EXPECT_TRUE(cleared->rearrange);
  EXPECT_TRUE(cleared->bonusesAdded[1]);
  EXPECT_EQ(cleared->venueCard, Show::STANDARD_VENUE);
  ASSERT_EQ(cleared->segments.size(), 2u);
  for (const Segment& seg : cleared->segments) {
    EXPECT_TRUE(seg.isPendingSetup);
    for (const auto& card : seg.cards) EXPECT_EQ(card, nullptr);
  }
  EXPECT_EQ(board.TileOrder(), (std::vector<int32_t>{0, 1}));
  // The kept autofill flag already shows in the caption: a cleared show that was autofilled before
  // offers a shuffle.
  EXPECT_EQ(board.autofillName, "Shuffle");

  // Booking in progress survives the way back from a setup screen.
  cleared->segments[0].isPendingSetup = false;
  // `showID` now names the week's show, so this opening is a return and must leave both the object
  // and its booking alone.
  board.Opened();
  EXPECT_EQ(player->MyShows()[0], cleared);
  EXPECT_FALSE(cleared->segments[0].isPendingSetup);
}

TEST_F(ShowSetupTest, ClearingTheHouseShowReplacesTheEntryFoundForTheMonth) {
  UIShowSetup::week = Week(Week::HOUSE_SHOW, 0);
  const int32_t month = player->CurrentHouseShow() ? -1 : 0;
  ASSERT_EQ(month, 0) << "a new game has no house show yet";
  // The month's house show is not the last entry of the list.
  auto mine = std::make_shared<Show>(Week(Week::HOUSE_SHOW, 0).GenerateHouseShow());
  mine->segments = {Seg(1)};
  auto later = std::make_shared<Show>();
  // A different id keeps this second show from being taken for the month's own.
  later->id = mine->id + 1;
  // The month's show comes first and another one follows, so code that simply replaced the last
  // entry would be caught by both pointer checks.
  player->HouseShows() = {mine, later};
  UIShowSetup board;
  board.Clear();
  ASSERT_EQ(player->HouseShows().size(), 2u);
  EXPECT_NE(player->HouseShows()[0], mine);
  // The copy must keep the id, since the month's house show is found by it.
  EXPECT_EQ(player->HouseShows()[0]->id, mine->id);
  EXPECT_TRUE(player->HouseShows()[0]->segments[0].isPendingSetup);
  EXPECT_EQ(player->HouseShows()[1], later);
}

TEST_F(ShowSetupTest, ReadyNeedsAShowAVenueAndNoBlockingPendingSegment) {
  UIShowSetup board;
  EXPECT_FALSE(board.CheckShowReady()) << "the week has no show yet";
  auto show = PutShow(0, {Seg(1), Seg(2)}, 0);
  EXPECT_FALSE(board.CheckShowReady()) << "no venue";
  show->venueCard = 300;
  EXPECT_TRUE(board.CheckShowReady());
  show->segments[1].isPendingSetup = true;
  EXPECT_FALSE(board.CheckShowReady()) << "a pending segment";
  // These four stages may stay pending without holding the show back. A first-round match such as
  // `A`, checked next, blocks like an ordinary segment.
  for (Tournament later : {Tournament::AB, Tournament::CD, Tournament::FINAL, Tournament::ABFINAL}) {
    show->segments[1].segmentTournament = later;
    EXPECT_TRUE(board.CheckShowReady()) << static_cast<int>(later);
  }
  show->segments[1].segmentTournament = Tournament::A;
  EXPECT_FALSE(board.CheckShowReady());
  EXPECT_FALSE(UIShowSetup::CheckMerchShowReady());
  show->segments[1].isPendingSetup = false;
  EXPECT_TRUE(UIShowSetup::CheckMerchShowReady());
  // With no week chosen there is no show to judge, so both checks must answer false and not read
  // an empty optional.
  UIShowSetup::week.reset();
  EXPECT_FALSE(board.CheckShowReady());
  EXPECT_FALSE(UIShowSetup::CheckMerchShowReady());
}

TEST_F(ShowSetupTest, RepeatedVenueIsComparedWithThePreviousWeekOrThePreviousMonthsP4V) {
  struct Case {
    const char* name;
    int32_t showID;
    bool p4v;
    int32_t previousVenue;  // at showID - 1 for a weekly show, showID - 4 for a P4V
    int32_t venue;
    bool tutorial;
    bool duplicate;
  };
  const Case cases[] = {
      {"weekly, same venue as last week", 5, false, 300, 300, false, true},
      {"weekly, another venue", 5, false, 301, 300, false, false},
      {"weekly, first show of the game", 0, false, 300, 300, false, false},
      {"P4V, same venue as last month's P4V", 7, true, 300, 300, false, true},
      {"P4V, first month", 3, true, 300, 300, false, false},
      {"default venue", 5, false, 288, 288, false, false},
      {"free venue 271", 5, false, 271, 271, false, false},
      {"free venue 273", 5, false, 273, 273, false, false},
      {"no venue", 5, false, 0, 0, false, false},
      {"tutorial", 5, false, 300, 300, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows and pop-ups are emptied for each row; otherwise an earlier row's show could act as the
    // previous week.
    player->MyShows().clear();
    popUps.clear();
    // A weekly show looks one entry back, a P4V four: show 5 is compared with 4 and P4V 7 with 3.
    // For P4V 3 and weekly show 0 the result is -1, so there is nothing to compare with.
    const int32_t previous = c.showID - (c.p4v ? 4 : 1);
    // A negative index means no earlier show is booked, and that row's `previousVenue` goes
    // unused.
    if (previous >= 0) PutShow(static_cast<std::size_t>(previous), {}, c.previousVenue);
    auto show = PutShow(static_cast<std::size_t>(c.showID), {Seg(1)}, c.venue, c.p4v);
    UIShowSetup::week = Week(c.p4v ? 3 : 1, c.showID);
    // The last row has the same venues as the first, so the running tutorial alone is what
    // silences the warning.
    TutorialState::Instance().running = c.tutorial;
    UIShowSetup board;
    board.UpdateVenue();
    EXPECT_EQ(show->Duplicate, c.duplicate);
    if (c.duplicate) {
      ASSERT_EQ(popUps.size(), 1u);
      EXPECT_EQ(popUps[0], c.p4v ? UIShowSetup::REPEATED_P4V_VENUE : UIShowSetup::REPEATED_VENUE);
    } else {
      EXPECT_TRUE(popUps.empty());
    }
    // The tutorial state is shared, so it is reset before the next row and before the house show
    // check.
    TutorialState::Instance() = {};
  }
  // The house show never repeats.
  UIShowSetup::week = Week(Week::HOUSE_SHOW, 5);
  // The list still holds venue 300 at both 4 and 5 from the last row and the tutorial is off
  // again, so the week being a house show is what makes this false.
  EXPECT_FALSE(UIShowSetup::DuplicateVenue());
}

TEST_F(ShowSetupTest, VenuePickerOffersNoP4VVenueOnAWeeklyShowAndNoREGVenueOnAP4V) {
  OwnVenue(300, "REG");
  OwnVenue(301, "P4V");
  OwnVenue(302, "");
  OwnVenue(303, "BIG");
  // Sorting makes the comparison independent of the order in which the board offers the venues.
  auto ids = [](const UIShowSetup& b) {
    std::vector<int32_t> out;
    for (const auto& v : b.venueChoices)
      if (v->id >= 300) out.push_back(v->id);  // the new game's own venue aside
    std::sort(out.begin(), out.end());
    return out;
  };
  // The weekly show already holds 301, a P4V venue. It is missing from the choices but still shown
  // as chosen, so `selectedVenue` follows ownership and not the offered list.
  auto weekly = PutShow(0, {Seg(1)}, 301);
  UIShowSetup board;
  board.UpdateVenue();
  EXPECT_EQ(ids(board), (std::vector<int32_t>{300, 302, 303}));
  ASSERT_NE(board.selectedVenue, nullptr) << "an owned venue is shown as chosen";
  weekly->isP4V = true;
  board.UpdateVenue();
  EXPECT_EQ(ids(board), (std::vector<int32_t>{301, 302, 303}));
  weekly->venueCard = 999;
  // The board only drops its own display of an unknown venue; redrawing must not write back to the
  // show.
  board.UpdateVenue();
  EXPECT_EQ(board.selectedVenue, nullptr) << "a venue the player does not own is not shown";
  EXPECT_EQ(weekly->venueCard, 999) << "but the show keeps it";
}

TEST_F(ShowSetupTest, MerchCountsFiveSpotsPerTable) {
  PutShow(0, {Seg(1, SegmentType::MATCH, true)}, 288);
  UIShowSetup board;
  board.CheckMerchSpot(0, 0);
  EXPECT_EQ(board.merchSpotsText, "0 of 5");
  EXPECT_FALSE(board.merchComplete);
  EXPECT_FALSE(board.merchTableButtonShown);
  // The first argument is the count placed, the second what is left to place. With nothing left, a
  // pending segment still keeps the count from being complete.
  board.CheckMerchSpot(2, 0);
  EXPECT_FALSE(board.merchComplete) << "a segment still pending";
  EXPECT_TRUE(board.merchTableButtonShown);
  player->MyShows()[0]->segments[0].isPendingSetup = false;
  // Two of five is complete here because no segment is pending and nothing is left to place; a
  // full table is not required.
  board.CheckMerchSpot(2, 0);
  EXPECT_TRUE(board.merchComplete) << "nothing more to place";
  board.CheckMerchSpot(2, 3);
  EXPECT_FALSE(board.merchComplete);
  // Four bought tables join the one every show has, giving 5 x 5 = 25 spots. The keys carry the
  // federation's prefix, so each federation buys its own.
  for (int i = 0; i < 4; ++i) Store().SetBool(player->SecondFedKey() + "AddMerchTable" + std::to_string(i), true);
  // All 25 spots are taken, so the count is complete although three items are left over.
  board.CheckMerchSpot(25, 3);
  EXPECT_EQ(board.merchSpotsText, "25 of 25");
  EXPECT_TRUE(board.merchComplete);
}

TEST_F(ShowSetupTest, RearrangeIsDisabledWithATournamentMatchAndARepeatedSegmentWarns) {
  auto show = PutShow(0, {Seg(1), Seg(2)}, 288);
  UIShowSetup board;
  board.UpdateShow(false);
  EXPECT_TRUE(board.rearrangeInteractable);
  EXPECT_TRUE(popUps.empty());
  show->segments[1].isTournamentMatch = true;
  // The argument asks for the repeated-segment warning; the earlier call with false left `popUps`
  // empty.
  board.UpdateShow(true);
  EXPECT_FALSE(board.rearrangeInteractable);
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0], UIShowSetup::REPEATED_SEGMENT);
}

TEST_F(ShowSetupTest, StartShowPlaysTheBoardsOrderCleansChampionsAndSkipsToTheResults) {
  auto show = PutShow(0, {Seg(10), Seg(20, SegmentType::MIC_SPOT), Seg(30, SegmentType::SKIT)}, 288);
  UIShowSetup::showID = 0;
  UIShowSetup board;
  board.UpdateShow(false);
  // The move changes only the tiles, from {0, 1, 2} to {2, 0, 1}. StartShow then puts the segments
  // in that order, which gives ids 30, 10, 20.
  board.MoveTile(2, 0);  // the skit opens the show
  ASSERT_EQ(board.TileOrder(), (std::vector<int32_t>{2, 0, 1}));
  // Every belt gets its "NEW" marker. A belt with one holder uses the bare title name and the
  // others add "0", so both forms of the key have to be removed by StartShow.
  for (const auto& belt : player->Champions())
    Store().SetInt("NEW" + std::string(Segment::TitleName(belt.type)) + (belt.holders.size() == 1 ? "" : "0"), 11);
  // With this setting the results are filled in at once, so the test need not play the show.
  Store().SetBool("SkipShow", true);
  UIShowSetup::isRearrange = true;

  board.StartShow();
  EXPECT_FALSE(UIShowSetup::isRearrange);
  ASSERT_EQ(show->segments.size(), 3u);
  EXPECT_EQ(show->segments[0].id, 30);
  EXPECT_EQ(show->segments[1].id, 10);
  EXPECT_EQ(show->segments[2].id, 20);
  EXPECT_TRUE(show->showFinished);
  for (const auto& belt : player->Champions())
    EXPECT_FALSE(
        Store().HasKey("NEW" + std::string(Segment::TitleName(belt.type)) + (belt.holders.size() == 1 ? "" : "0")));
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(handedOver, show);
  // Comparing the whole vector also checks that the results were filled exactly once.
  EXPECT_EQ(resultsFilled, std::vector<bool>{true});
}

TEST_F(ShowSetupTest, StartShowRefusesAShowThatIsNotReady) {
  auto show = PutShow(0, {Seg(10, SegmentType::MATCH, true)}, 288);
  // Skipping is on, so a show started by mistake would leave its results behind for the checks
  // below.
  Store().SetBool("SkipShow", true);
  UIShowSetup board;
  board.UpdateShow(false);
  board.StartShow();
  EXPECT_FALSE(show->showFinished);
  EXPECT_FALSE(handedOver);
  EXPECT_TRUE(resultsFilled.empty());
}

}  // namespace
}  // namespace tuvex::test
