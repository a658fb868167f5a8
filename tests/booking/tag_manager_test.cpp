// The tag team and manager rules.
#include <gtest/gtest.h>

#include "support/eligibility_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Fixture members such as unavailable and titleHolders keep their values for the rest of a test
// once set. A test with several stages therefore has to reset whatever the next stage should not
// see.
class TagManagerTest : public EligibilityTest {};

TEST_F(TagManagerTest, TagTeamCardsBySegmentKindAndPlace) {
  // 640: 41 and 43; 641: 44 and 46; 642: the women 124 and 132; 660: the couple 101 and 72.
  struct Case {
    const char* name;
    SegmentType type;
    // Pairs of slot and card id that are booked before the card is asked for. An empty list means
    // nobody is in the segment yet.
    std::vector<std::pair<int32_t, int32_t>> slots;
    // The slot the picker would fill. In a tag match 5 belongs to side 1 (wrestlers from slot 2)
    // and 9 to side 2 (wrestlers from slot 6). In a singles match the companion place is the slot
    // after the wrestler: 3 for slot 2, 5 for slot 4, 9 for slot 8.
    int32_t place;
    int32_t card;
    bool offered;
    CardFilter filter = CardFilter::WRESTLERS_ALL;
  };
  using F = CardFilter;
  // A side card must list everyone already on its side. With 41 booked, 640 (41 and 43) fits and
  // 641 (44 and 46) does not; with 41 and 44 booked, 640 fails on 44. An empty side rules nobody
  // out, but a singles companion needs a wrestler beside it. The filter is judged differently too:
  // under ALL the couple 660 is refused as a side yet accepted as a companion.
  const Case cases[] = {
      {"never in a trios match, side 1", SegmentType::TAG3_MATCH, {}, 5, 640, false},
      {"never in a trios match, side 2", SegmentType::TAG3_MATCH, {{6, 41}, {7, 43}}, 9, 640, false},
      {"side 1 card while side 1 is empty", SegmentType::TAG_MATCH, {}, 5, 640, true},
      {"side 1 card listing its wrestler", SegmentType::TAG_MATCH, {{2, 41}}, 5, 640, true},
      {"side 1 card not listing its wrestler", SegmentType::TAG_MATCH, {{2, 41}}, 5, 641, false},
      {"side 1 card listing both", SegmentType::TAG_MATCH, {{2, 41}, {3, 43}}, 5, 640, true},
      {"side 1 card missing one of the side", SegmentType::TAG_MATCH, {{2, 41}, {3, 44}}, 5, 640, false},
      {"side 2 card", SegmentType::TAG_MATCH, {{6, 44}}, 9, 641, true},
      {"a wrestler's slot is no team card place", SegmentType::TAG_MATCH, {}, 3, 640, false},
      {"singles companion listing the wrestler beside", SegmentType::MATCH, {{2, 41}}, 3, 640, true},
      {"singles companion not listing him", SegmentType::MATCH, {{2, 41}}, 3, 641, false},
      {"singles companion beside an empty slot", SegmentType::MATCH, {}, 3, 640, false},
      {"singles companion beside side 2", SegmentType::MATCH, {{4, 44}}, 5, 641, true},
      {"singles companion beside side 4", SegmentType::MATCH4, {{8, 43}}, 9, 640, true},
      {"singles place that is no companion place", SegmentType::MATCH, {{2, 41}}, 4, 640, false},
      {"mic spot without its card", SegmentType::MIC_SPOT, {}, 6, 640, false},
      {"mic spot taking one wrestler", SegmentType::MIC_SPOT, {{0, 297}}, 6, 640, false},
      {"mic spot taking two, nobody booked", SegmentType::MIC_SPOT, {{0, 303}}, 6, 640, true},
      {"mic spot with both partners", SegmentType::MIC_SPOT, {{0, 303}, {1, 41}, {2, 43}}, 6, 640, true},
      {"mic spot with one partner only", SegmentType::MIC_SPOT, {{0, 303}, {1, 41}}, 6, 640, false},
      {"skit taking three with both partners", SegmentType::SKIT, {{0, 290}, {1, 43}, {2, 41}}, 7, 640, true},
      {"TAG2 side 1 card, side empty", SegmentType::TAG2_MATCH, {}, 5, 640, true},
      {"TAG2 side 1 card listing one of the side", SegmentType::TAG2_MATCH, {{2, 41}}, 5, 640, true},
      {"TAG2 side 1 card listing nobody of the side", SegmentType::TAG2_MATCH, {{2, 44}}, 5, 640, false},
      {"TAG2 companion of the single wrestler", SegmentType::TAG2_MATCH, {{6, 41}}, 9, 640, true},
      {"TAG2 companion not listing him", SegmentType::TAG2_MATCH, {{6, 44}}, 9, 640, false},
      {"battle royal", SegmentType::BATTLE_ROYAL_10, {}, 1, 640, false},
      {"couples tag match refuses two men", SegmentType::TAG_MATCH, {}, 5, 640, false, F::WRESTLERS_COUPLE},
      {"couples tag match takes a couple", SegmentType::TAG_MATCH, {}, 5, 660, true, F::WRESTLERS_COUPLE},
      {"couples companion of a couple", SegmentType::MATCH, {{2, 101}}, 3, 660, true, F::WRESTLERS_COUPLE},
      {"ladies tag match takes two women", SegmentType::TAG_MATCH, {}, 5, 642, true, F::WRESTLERS_LADIES},
      {"ladies tag match refuses a couple", SegmentType::TAG_MATCH, {}, 5, 660, false, F::WRESTLERS_LADIES},
      {"men's tag match refuses a couple", SegmentType::TAG_MATCH, {}, 5, 660, false, F::ALL},
      {"men's companion from a couple", SegmentType::MATCH, {{2, 101}}, 3, 660, true, F::ALL},
      {"men's companion from two women", SegmentType::MATCH, {{2, 124}}, 3, 642, false, F::ALL},
      {"ladies companion from a couple", SegmentType::MATCH, {{2, 72}}, 3, 660, true, F::WRESTLERS_LADIES},
      {"mixed filter sets no gender limit", SegmentType::TAG_MATCH, {}, 5, 642, true, F::WRESTLERS_MIXED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The segment is used before the next OnlySegment call, here and in the other tests, so no
    // test depends on an earlier segment outliving a later one.
    const int32_t segment = OnlySegment(c.type, c.slots, c.filter);
    EXPECT_EQ(Offered(segment, Picker(CardType::TAG_TEAM, c.place), c.card), c.offered);
  }
}

TEST_F(TagManagerTest, TagTeamCardsRespectUnavailableWrestlersAndTitleHolders) {
  const PickerPlace side1 = Picker(CardType::TAG_TEAM, 5);
  const PickerPlace side2 = Picker(CardType::TAG_TEAM, 9);
  const int32_t tag = OnlySegment(SegmentType::TAG_MATCH, {});
  // One missing partner is enough to refuse the card: 641 lists 44 and 46, while 640 names neither
  // unavailable wrestler and stays on offer.
  unavailable = {46};
  EXPECT_FALSE(Offered(tag, side1, 641));
  EXPECT_TRUE(Offered(tag, side1, 640));
  unavailable.clear();
  // In a title match the challengers' card never lists a champion.
  At(tag).isTitleMatch = true;
  At(tag).titleMatchType = TitleMatchType::TAG;
  // Both partners of 640 hold the title and neither partner of 641 does, so on the challengers'
  // side just 641 remains.
  titleHolders = {41, 43};
  EXPECT_FALSE(Offered(tag, side2, 640));
  EXPECT_TRUE(Offered(tag, side2, 641));

  // A singles companion may name the unavailable wrestler he stands beside, but no other.
  const int32_t match = OnlySegment(SegmentType::MATCH, {{2, 41}});
  unavailable = {41};
  EXPECT_TRUE(Offered(match, Picker(CardType::TAG_TEAM, 3), 640));
  // Now the absent one is 43, whom 640 names but who is not in the match. The exception for the
  // wrestler in slot 2 does not cover him.
  unavailable = {43};
  EXPECT_FALSE(Offered(match, Picker(CardType::TAG_TEAM, 3), 640));
  unavailable.clear();
  // In a title match the challenger's companion never names the champion's partner.
  const int32_t title = OnlySegment(SegmentType::MATCH, {{2, 41}, {4, 43}});
  // 41 in slot 2 is the champion and 43 in slot 4 the challenger. Card 640 lists both, so beside
  // the challenger (place 5) it would bring in the champion, while beside the champion (place 3)
  // it is still allowed.
  At(title).isTitleMatch = true;
  At(title).titleMatchType = TitleMatchType::WORLD;
  EXPECT_FALSE(Offered(title, Picker(CardType::TAG_TEAM, 5), 640));
  EXPECT_TRUE(Offered(title, Picker(CardType::TAG_TEAM, 3), 640));
}

TEST_F(TagManagerTest, TagTeamCardsOfAnotherBrandOrOfTitleHoldersInAProgramme) {
  const int32_t tag = OnlySegment(SegmentType::TAG_MATCH, {});
  const PickerPlace side1 = Picker(CardType::TAG_TEAM, 5);
  player.secondActive = true;
  player.secondFed = true;
  // 640 needs both 41 and 43 on this roster, so one of them is not enough.
  player.secondRoster = {41};
  EXPECT_FALSE(Offered(tag, side1, 640)) << "43 is not on the second brand's roster";
  player.secondRoster = {41, 43};
  EXPECT_TRUE(Offered(tag, side1, 640));
  // The roster rule has to be off for the next stage: 44 and 46 of card 641 are not on the second
  // roster, yet 641 is expected to be offered below.
  player.secondActive = false;
  At(tag).segmentProgram = true;
  // A single champion among the partners refuses the card, here in a programme segment that is not
  // marked as a title match.
  player.champChars = {43};
  EXPECT_FALSE(Offered(tag, side1, 640));
  EXPECT_TRUE(Offered(tag, side1, 641));
}

// With no picker there is no place to judge by, so the partners must already stand together. Slots
// 6 and 7 are one side and pass; slots 2 and 6 are opposite sides and fail. An empty match fails
// as well, although a side 1 picker would be offered the same card there.
TEST_F(TagManagerTest, WithoutAPickerATagTeamCardNeedsBothPartnersOnOneSide) {
  const int32_t full = OnlySegment(SegmentType::TAG_MATCH, {{6, 41}, {7, 43}});
  // Own returns an owning pointer, and that temporary lives until the end of the full expression,
  // so the raw pointer is valid for the whole call.
  EXPECT_TRUE(Rules(full).CheckCardPlayable(Own(640).get(), nullptr));
  const int32_t half = OnlySegment(SegmentType::TAG_MATCH, {{2, 41}, {6, 43}});
  EXPECT_FALSE(Rules(half).CheckCardPlayable(Own(640).get(), nullptr));
  const int32_t empty = OnlySegment(SegmentType::TAG_MATCH, {});
  EXPECT_FALSE(Rules(empty).CheckCardPlayable(Own(640).get(), nullptr));
}

TEST_F(TagManagerTest, ManagerBonusesMustSuitTheSegment) {
  // 507 has only a Mic bonus, 607 only Pop, 251 Skill, Mic and Pop.
  struct Case {
    const char* name;
    SegmentType type;
    int32_t place;
    int32_t card;
    bool offered;
  };
  // One fitting bonus is not enough everywhere: Pop alone suits a skit but not a battle royal, and
  // Mic alone suits a mic spot but not a skit. Card 743 turns on the place instead, refused at 5
  // and accepted at 9 of the same kind of match.
  const Case cases[] = {
      {"mic-only manager in a match", SegmentType::MATCH, 1, 507, false},
      {"mic-only manager in a tag match", SegmentType::TAG_MATCH, 5, 507, false},
      {"mic-only manager in a mic spot", SegmentType::MIC_SPOT, 6, 507, true},
      {"mic-only manager in a skit", SegmentType::SKIT, 7, 507, false},
      {"pop-only manager in a skit", SegmentType::SKIT, 7, 607, true},
      {"pop-only manager in a battle royal", SegmentType::BATTLE_ROYAL_10, 1, 607, false},
      {"all-round manager in a match", SegmentType::MATCH, 1, 251, true},
      {"champion's escort on TAG2 side 1", SegmentType::TAG2_MATCH, 5, 743, false},
      {"champion's escort on TAG2 side 2", SegmentType::TAG2_MATCH, 9, 743, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No slot is booked, so wrestler requirements cannot decide a row; the kind of segment, the
    // place and the card do.
    const int32_t segment = OnlySegment(
        c.type, {},
        c.type == SegmentType::MIC_SPOT || c.type == SegmentType::SKIT ? CardFilter::ALL : CardFilter::WRESTLERS_ALL);
    EXPECT_EQ(Offered(segment, Picker(CardType::FLAVOR, c.place), c.card), c.offered);
  }
}

TEST_F(TagManagerTest, ManagerRequirementsOnTheTeamsThePickerServes) {
  // 608 wants Heroic wrestlers, 606 Midcard ones and refuses to serve character 45, 607 Flyers.
  // Heroic: 11, 43, 8; Dirty: 27, 13. Midcard: 12, 45; Opener: 11. Flyers: 8, 41; Loner: 27.
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<std::pair<int32_t, int32_t>> slots;
    // The number at the end of the name tells which team's wrestlers are tested. A name without a
    // number serves no team.
    const char* picker;  // nullptr: asked without a picker
    int32_t card;
    bool offered;
  };
  // In the tag rows team 1 holds 11 and 43, both Heroic, so 608 passes; team 2 holds the Dirty 27
  // and fails. Without a picker both teams count and 27 fails the card again. In the three-way,
  // slot 2 is side 1 and slot 6 is side 3. A refused character works differently from a
  // requirement: 45 in slot 4 bars 606 even from a team 1 picker or one that serves no team.
  const Case cases[] = {
      {"heroic team 1 for a team-1 picker",
       SegmentType::TAG_MATCH,
       {{2, 11}, {3, 43}, {6, 27}},
       "ManagerTeam1",
       608,
       true},
      {"dirty team 2 for a team-2 picker",
       SegmentType::TAG_MATCH,
       {{2, 11}, {3, 43}, {6, 27}},
       "ManagerTeam2",
       608,
       false},
      {"a picker serving no team", SegmentType::TAG_MATCH, {{2, 11}, {3, 43}, {6, 27}}, "Manager", 608, true},
      {"no picker tests every team", SegmentType::TAG_MATCH, {{2, 11}, {3, 43}, {6, 27}}, nullptr, 608, false},
      {"singles side 3", SegmentType::MATCH3, {{2, 11}, {6, 13}}, "ManagerTeam3", 608, false},
      {"singles side 1 of a three-way", SegmentType::MATCH3, {{2, 11}, {6, 13}}, "ManagerTeam1", 608, true},
      {"midcard requirement met", SegmentType::MATCH, {{2, 12}}, "ManagerTeam1", 606, true},
      {"midcard requirement not met", SegmentType::MATCH, {{2, 11}}, "ManagerTeam1", 606, false},
      {"refused character on the other side", SegmentType::MATCH, {{2, 12}, {4, 45}}, "ManagerTeam1", 606, false},
      {"refused character, picker serving no team", SegmentType::MATCH, {{2, 12}, {4, 45}}, "Manager", 606, false},
      {"style requirement in a skit", SegmentType::SKIT, {{0, 289}, {1, 8}, {2, 41}}, "ManagerTeam1", 607, true},
      {"style requirement not met in a skit",
       SegmentType::SKIT,
       {{0, 289}, {1, 8}, {2, 27}},
       "ManagerTeam1",
       607,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CardFilter filter = Segment::IsMicOrSkit(c.type) ? CardFilter::ALL : CardFilter::WRESTLERS_ALL;
    const int32_t segment = OnlySegment(c.type, c.slots, filter);
    SegmentEligibility rules = Rules(segment);
    // The place is the same for every row outside skits, even those for team 2 or 3, so the
    // picker's name alone separates them. For a row without a picker this object is built with an
    // empty name but not passed on.
    PickerPlace picker = Picker(CardType::FLAVOR, c.type == SegmentType::SKIT ? 7 : 5, c.picker ? c.picker : "");
    EXPECT_EQ(rules.CheckCardPlayable(Own(c.card).get(), c.picker ? &picker : nullptr), c.offered);
  }
}

}  // namespace
}  // namespace tuvex::test
