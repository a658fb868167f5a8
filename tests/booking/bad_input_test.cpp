// What the booking rules do with input they cannot trust: a missing card or show, a short or
// missing slot row, cards of one kind that claim another, flavour cards naming wrestlers the
// catalogue lacks, and slot cards that are not wrestlers where a wrestler is read.
#include <gtest/gtest.h>

#include "booking/SegmentSlots.h"
#include "support/eligibility_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

class BadInputTest : public EligibilityTest {};

TEST_F(BadInputTest, NoCardOrNoBookingOffersNothingAndSaysSoOnce) {
  const int32_t match = AddSegment(SegmentType::MATCH);
  const PickerPlace picker = Picker(CardType::WRESTLER, 2);
  EXPECT_FALSE(Rules(match).CheckCardPlayable(nullptr, &picker));

  BookingContext context = Context(match);
  context.show = nullptr;
  SegmentEligibility noShow(context);
  EXPECT_FALSE(noShow.CheckCardPlayable(Own(11).get(), &picker));
  EXPECT_FALSE(noShow.CheckCardPlayable(Own(12).get(), &picker));
  EXPECT_EQ(LogLinesWith("without a segment or a show").size(), 1u);

  context = Context(match);
  context.segmentID = 7;
  SegmentEligibility wrongSegment(context);
  EXPECT_FALSE(wrongSegment.CheckCardPlayable(Own(11).get(), &picker));
  EXPECT_EQ(LogLinesWith("segment 7 of a show of 1 segments").size(), 1u);
}

TEST_F(BadInputTest, ShortAndMissingSlotRowsAreNeverReadPast) {
  // Every rule reads slots up to 14; a row cut short (or never seated) is never read past: a
  // picker whose slot the row lacks offers nothing, and the other slots the rules read past its
  // end count as empty.
  const int32_t edited = AddSegment(SegmentType::MATCH);
  const int32_t other = AddSegment(SegmentType::TAG_MATCH);
  At(edited).cards.resize(3);
  Put(edited, 2, 41);
  At(other).cards.clear();
  struct Case {
    CardType pickerType;
    int32_t slot;
    int32_t card;
    bool offered;
  };
  const Case cases[] = {
      // Slots in the row; the sides, companions and X-factor places past its end read as empty.
      {CardType::WRESTLER, 2, 41, true},
      {CardType::FLAVOR, 1, 670, false},
      {CardType::FLAVOR, 1, 720, false},
      {CardType::FLAVOR, 1, 608, true},
      {CardType::FLAVOR, 1, 589, true},
      {CardType::FLAVOR, 1, 1394, true},
      {CardType::MATCH, 0, 1258, true},
      {CardType::WRESTLER, SegmentSlots::REFEREE, 45, true},
      // Slots the row lacks.
      {CardType::WRESTLER, 4, 43, false},
      {CardType::FLAVOR, 3, 43, false},
      {CardType::TAG_TEAM, 3, 640, false},
      {CardType::XFACTOR, 12, 823, false},
      {CardType::XFACTOR, 10, 817, false},
      {CardType::WRESTLER, -1, 43, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " card " + std::to_string(c.card));
    EXPECT_EQ(Offered(edited, Picker(c.pickerType, c.slot), c.card), c.offered);
  }
  EXPECT_FALSE(LogLinesWith("Segment 0 holds 3 card slots where its kind has 15").empty());
  EXPECT_FALSE(LogLinesWith("Picker of slot 12 asked for segment 0, whose row holds 3 card slots").empty());

  // A full row whose X-factor places are read by the side rules, beside the other segment's
  // empty row, which once per show walks without reading.
  const int32_t full = AddSegment(SegmentType::MATCH);
  Put(full, 4, 12);
  EXPECT_TRUE(Offered(full, Picker(CardType::XFACTOR, 12), 823));
  EXPECT_TRUE(Offered(full, Picker(CardType::WRESTLER, 2), 11));
}

TEST_F(BadInputTest, CardsClaimingAKindTheyAreNotAreRefused) {
  const int32_t match = AddSegment(SegmentType::MATCH);
  struct Case {
    CardType kind;
    CardType pickerType;
    int32_t slot;
  };
  const Case cases[] = {
      {CardType::WRESTLER, CardType::WRESTLER, 2},   {CardType::XFACTOR, CardType::XFACTOR, 11},
      {CardType::FACTION_FEUD, CardType::FLAVOR, 1}, {CardType::BLOOD_FEUD, CardType::FLAVOR, 1},
      {CardType::TAG_TEAM, CardType::TAG_TEAM, 3},   {CardType::EVENT, CardType::FLAVOR, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.kind));
    BaseCard plain;
    plain.id = 5000 + static_cast<int32_t>(c.kind);
    plain.cardType = c.kind;
    const PickerPlace picker = Picker(c.pickerType, c.slot);
    EXPECT_FALSE(Rules(match).CheckCardPlayable(&plain, &picker));
  }
}

TEST_F(BadInputTest, FlavourCardsNamingWrestlersTheCatalogueLacksAreRefused) {
  const int32_t tag = AddSegment(SegmentType::TAG_MATCH);
  const int32_t match = AddSegment(SegmentType::MATCH);
  struct Case {
    const char* name;
    CardType kind;
    std::string sideA;
    std::string sideB;
  };
  const Case cases[] = {
      {"tag team with an unknown partner", CardType::TAG_TEAM, "41", "99999"},
      {"tag team with an empty side", CardType::TAG_TEAM, "41", ""},
      {"tag team with no sides", CardType::TAG_TEAM, "", ""},
      {"blood feud with an unknown rival", CardType::BLOOD_FEUD, "52", "88888"},
      {"blood feud with an empty side", CardType::BLOOD_FEUD, "", "53"},
  };
  SegmentEligibility tagRules = Rules(tag);
  SegmentEligibility matchRules = Rules(match);
  int32_t id = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlavorBaseCard card;
    card.id = ++id;
    card.cardType = c.kind;
    card.unlockRequirements.CardA = c.sideA;
    card.unlockRequirements.CardB = c.sideB;
    const PickerPlace teamPicker = Picker(CardType::TAG_TEAM, 5);
    const PickerPlace flavorPicker = Picker(CardType::FLAVOR, 1);
    SegmentEligibility& rules = c.kind == CardType::TAG_TEAM ? tagRules : matchRules;
    const PickerPlace& picker = c.kind == CardType::TAG_TEAM ? teamPicker : flavorPicker;
    EXPECT_FALSE(rules.CheckCardPlayable(&card, &picker));
    EXPECT_FALSE(rules.CheckCardPlayable(&card, &picker));
    EXPECT_EQ(LogLinesWith("Card " + std::to_string(card.id) + " lists an empty side").size(), 1u);
  }
}

TEST_F(BadInputTest, SlotCardsThatAreNoWrestlersAreNotReadAsWrestlers) {
  // A sponsor where the companion's wrestler should stand: no companion is offered.
  const int32_t match = AddSegment(SegmentType::MATCH);
  Put(match, 2, 252);
  EXPECT_FALSE(Offered(match, Picker(CardType::FLAVOR, 3), 43));
  // A battle royal's flavour card is no member of the team a manager serves there.
  const int32_t royal = AddSegment(SegmentType::BATTLE_ROYAL_10);
  Put(royal, 1, 252);
  Put(royal, 2, 11);
  Put(royal, 3, 43);
  EXPECT_TRUE(Rules(royal).CheckCardPlayable(Own(608).get(), nullptr)) << "both entrants are Heroic";
  // A referee that is no wrestler keeps nobody from wrestling.
  At(match).referee = Own(251);
  EXPECT_TRUE(Offered(royal, Picker(CardType::WRESTLER, 4), 45));
  // A side X-factor's side holding a sponsor counts as an open slot.
  const int32_t tag = AddSegment(SegmentType::TAG_MATCH);
  Put(tag, 2, 41);
  Put(tag, 3, 252);
  EXPECT_TRUE(Offered(tag, Picker(CardType::XFACTOR, 11), 823));
}

}  // namespace
}  // namespace tuvex::test
