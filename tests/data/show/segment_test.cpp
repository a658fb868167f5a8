/*
 * Checks how a Segment turns booked card ids into card pointers, and the static lookups that
 * depend on its kind, belt or venue. ProcessCardIDs works by position: the id at index i fills
 * slot i, and the segment kind fixes how many slots there are. It looks the ids up among the cards
 * the FakePlayer owns and takes champions from the belts seated there, so the booking tests create
 * both fakes first and keep them in scope through the calls. Champions also need a booked week,
 * which the tests switch on through FakeScreens.
 */
#include <gtest/gtest.h>

#include "data/cards/MatchBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

TEST(ShowSegment, SlotCountsByKind) {
  const std::pair<SegmentType, int32_t> table[] = {
      {SegmentType::MATCH, 15},           {SegmentType::TAG_MATCH, 13},
      {SegmentType::MIC_SPOT, 7},         {SegmentType::SKIT, 8},
      {SegmentType::MATCH3, 15},          {SegmentType::TAG3_MATCH, 13},
      {SegmentType::BATTLE_ROYAL_10, 22}, {SegmentType::BATTLE_ROYAL_20, 22},
      {SegmentType::TAG2_MATCH, 13},      {SegmentType::MATCH4, 15},
  };
  for (const auto& [type, slots] : table) EXPECT_EQ(Segment::SlotCount(type), slots) << static_cast<int>(type);
  // Values outside the enum get zero slots rather than an error, so a segment read with an unknown
  // kind ends up with no cards.
  EXPECT_EQ(Segment::SlotCount(static_cast<SegmentType>(10)), 0);
  EXPECT_EQ(Segment::SlotCount(static_cast<SegmentType>(-1)), 0);
  EXPECT_FALSE(Segment::IsMatchKind(static_cast<SegmentType>(10)));
  EXPECT_FALSE(Segment::IsMatchKind(SegmentType::SKIT));
  EXPECT_TRUE(Segment::IsMatchKind(SegmentType::BATTLE_ROYAL_20));
  EXPECT_TRUE(Segment::IsTagKind(SegmentType::TAG2_MATCH));
  EXPECT_FALSE(Segment::IsTagKind(SegmentType::MATCH3));
}

TEST(ShowSegment, FinishCodesWithoutAWinner) {
  for (int32_t code = 0; code <= 5; ++code) {
    Segment seg;
    seg.DisQualify = code;
    // Codes 1, 3 and 4 are the finishes without a winner. Codes 2 and 5 give false here although
    // the win and loss queries file them under DQ, so this is not a test for "ended by
    // disqualification".
    EXPECT_EQ(seg.IsDisQualify(), code == 1 || code == 3 || code == 4) << code;
  }
}

TEST(ShowSegment, HolderCountsAndKeyNames) {
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::WORLD), 1);
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::TECHNICAL), 1);
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::TAGTVLADIES), 2);
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::TAGLADIESTRIOS), 3);
  // The holder count can't be worked out from the belt's name: TAG2 has none, while TAGTVLADIES
  // has two.
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::TAG2), 0);
  EXPECT_EQ(Segment::HolderCount(TitleMatchType::NONE), 0);
  EXPECT_EQ(Segment::TitleName(TitleMatchType::TAGLADIESTRIOS3), "TAGLADIESTRIOS3");
  EXPECT_EQ(Segment::TitleName(TitleMatchType::NONE), "NONE");
  EXPECT_EQ(Segment::TitleName(static_cast<TitleMatchType>(99)), "");
}

TEST(ShowSegment, ProcessCardIDsSeatsOwnedCardsAndLeavesTheRestEmpty) {
  test::FakePlayer player;
  test::FakeScreens screens;
  auto match = player.Own<MatchBaseCard>(226);
  auto wrestler = player.Own<WrestlerBaseCard>(21);
  Segment seg;
  seg.segmentType = SegmentType::MATCH;
  // Zeros hold a place, so card 21 must land in slot 2 and not move up to slot 1. Slots past the
  // fifth id stay null up to the 15 of a MATCH.
  seg.cardIDs = {226, 0, 21, 0, 4444};
  seg.ProcessCardIDs();
  ASSERT_EQ(seg.cards.size(), 15u);
  ASSERT_EQ(seg.programCards.size(), 15u);
  EXPECT_EQ(seg.cards[0], match);
  EXPECT_EQ(seg.cards[1], nullptr);
  EXPECT_EQ(seg.cards[2], wrestler);
  EXPECT_EQ(seg.cards[4], nullptr);  // 4444 is not owned
  EXPECT_EQ(seg.cards[14], nullptr);

  // A filled slot is not replaced; an emptied one is filled again.
  auto other = player.Own<WrestlerBaseCard>(22);
  seg.cards[0] = other;
  seg.cards[2] = nullptr;
  // The second call must respect the card put into slot 0 by hand, although cardIDs still says 226
  // there, and look up id 21 again for the cleared slot 2.
  seg.ProcessCardIDs();
  EXPECT_EQ(seg.cards[0], other);
  EXPECT_EQ(seg.cards[2], wrestler);
}

TEST(ShowSegment, ProcessCardIDsSurvivesBadShapes) {
  test::FakePlayer player;
  test::FakeScreens screens;
  player.Own<WrestlerBaseCard>(5);
  Segment unknown;
  unknown.segmentType = static_cast<SegmentType>(42);
  unknown.cardIDs = {5, 5, 5};
  unknown.isTitleMatch = true;
  unknown.titleMatchType = TitleMatchType::WORLD;
  // With a week booked and a WORLD holder seated, the champion step has someone to place, so this
  // also checks that it doesn't write to slot 2 of an empty card list.
  screens.bookedWeek = Week(0, 0);
  player.Seat(TitleMatchType::WORLD, {std::make_shared<WrestlerBaseCard>()});
  unknown.ProcessCardIDs();
  EXPECT_TRUE(unknown.cards.empty());

  Segment tooMany;
  tooMany.segmentType = SegmentType::MIC_SPOT;
  // Thirty ids meet seven slots: the surplus is dropped, and the same owned card may fill several
  // slots.
  tooMany.cardIDs = std::vector<int32_t>(30, 5);
  tooMany.ProcessCardIDs();
  ASSERT_EQ(tooMany.cards.size(), 7u);
  for (const auto& card : tooMany.cards) EXPECT_NE(card, nullptr);
}

TEST(ShowSegment, ChampionsAreSeatedOnlyWhileAWeekIsBooked) {
  test::FakePlayer player;
  test::FakeScreens screens;
  auto champA = std::make_shared<WrestlerBaseCard>();
  champA->id = 8;
  auto champB = std::make_shared<WrestlerBaseCard>();
  champB->id = 27;
  player.Seat(TitleMatchType::WORLD, {champA});
  player.Seat(TitleMatchType::TAG, {champA, champB});
  auto booked = player.Own<WrestlerBaseCard>(40);

  Segment tag;
  tag.segmentType = SegmentType::TAG_MATCH;
  tag.isTitleMatch = true;
  tag.titleMatchType = TitleMatchType::TAG;
  tag.cardIDs = {226, 0, 40, 40, 40};
  tag.ProcessCardIDs();
  EXPECT_EQ(tag.cards[2], booked);  // no week booked: nobody seated

  screens.bookedWeek = Week(1, 5);
  // Unlike ordinary bookings, champions replace cards that are already there: slots 2 and 3 held
  // card 40 after the first call.
  tag.ProcessCardIDs();
  EXPECT_EQ(tag.cards[2], champA);
  EXPECT_EQ(tag.cards[3], champB);
  EXPECT_EQ(tag.cards[4], booked);  // a two-holder belt leaves slot 4 alone

  Segment world;
  world.isTitleMatch = true;
  world.titleMatchType = TitleMatchType::WORLD;
  world.ProcessCardIDs();
  EXPECT_EQ(world.cards[2], champA);
  // WORLD has one holder, so seating starts at slot 2 and ends there.
  EXPECT_EQ(world.cards[3], nullptr);

  // A belt that is not in the map, or has only vacant slots, seats nobody.
  player.Seat(TitleMatchType::LADIES, {nullptr});
  // The week is still booked here, so card 40 keeping slot 2 is due to the belt and not to a
  // missing week.
  for (TitleMatchType type : {TitleMatchType::LADIES, TitleMatchType::HARDCORE}) {
    Segment seg;
    seg.isTitleMatch = true;
    seg.titleMatchType = type;
    seg.cardIDs = {226, 0, 40};
    seg.ProcessCardIDs();
    EXPECT_EQ(seg.cards[2], booked) << static_cast<int>(type);
  }
}

TEST(ShowSegment, CheckVenueMatchesTheFocusAgainstTheFactionList) {
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 990001;
  venue->focus = "Night Owls";
  // DataLoader is a shared instance and this test doesn't remove its venues again, so these ids
  // must not clash with other tests' and 990999 must stay unregistered.
  DataLoader::Instance().venues.Add(venue->id, venue);
  auto unfocused = std::make_shared<VenueBaseCard>();
  unfocused->id = 990002;
  DataLoader::Instance().venues.Add(unfocused->id, unfocused);

  EXPECT_EQ(Segment::CheckVenue(990001, "Night Owls"), 2);
  // The list is split at commas and one whole part has to equal the focus. Here the second part
  // matches; "Night Owl" below fails because a partial name is not enough.
  EXPECT_EQ(Segment::CheckVenue(990001, "Iron Gate,Night Owls"), 2);
  EXPECT_EQ(Segment::CheckVenue(990001, "Iron Gate, Night Owls"), 0);  // parts are compared as written
  EXPECT_EQ(Segment::CheckVenue(990001, "Night Owl"), 0);
  EXPECT_EQ(Segment::CheckVenue(990001, ""), 0);
  EXPECT_EQ(Segment::CheckVenue(990002, ""), 0);
  EXPECT_EQ(Segment::CheckVenue(0, "Night Owls"), 0);
  EXPECT_EQ(Segment::CheckVenue(990999, "Night Owls"), 0);
}

}  // namespace
