// The skit setup: how many wrestler slots a skit opens, the attack skits' two rows with their
// label and hidden pickers, when a skit is ready, and the cards that leave when another goes in
// (the flavor card of an attack skit, a wrestler without a character, a blocked wrestler, the
// merch skit's lead without merchandise).
#include <gtest/gtest.h>

#include "booking/UISkitSegmentSetup.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

// Each test opens one empty skit and then acts through UpdateOption, where option 0 is the skit
// card and 1 to 6 are the wrestlers. The setup writes into the tile's segment, so results are read
// from `tile` as well as from the setup's own fields.
class SkitSetupTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  UISkitSegmentSetup setup;

  // The show must exist before the tile is bound to its segment 0, and the setup takes its data
  // from the bound tile. A second call in the same test starts over with an empty segment.
  void Open() {
    PutShow(0, {Empty(0, SegmentType::SKIT)}, 288);
    Bind(tile, 0);
    LayOut(setup, SegmentType::SKIT);
    setup.SetData(tile);
  }
  // An owned skit of that id and those sizes (the attack skits have no catalogue entry here).
  std::shared_ptr<SkitBaseCard> Skit(int32_t id, int32_t min, int32_t max) {
    auto skit = std::dynamic_pointer_cast<SkitBaseCard>(player->GetCard(id));
    if (!skit) {
      skit = std::make_shared<SkitBaseCard>();
      skit->id = id;
      skit->cardType = CardType::SKIT;
      skit->name = "Skit " + std::to_string(id);
      player->AddCard(skit, true);
      // The card is fetched again so that the sizes below are set on the very object the player
      // hands out.
      skit = std::dynamic_pointer_cast<SkitBaseCard>(player->GetCard(id));
    }
    if (!skit) return nullptr;
    // Sizes and block list are overwritten each time, so a skit already owned keeps nothing from
    // the catalogue or an earlier call that would affect the test.
    skit->wrestlerMin = min;
    skit->wrestlerMax = max;
    skit->block.clear();
    return skit;
  }
  bool Interactable(int32_t k) const { return setup.options.at(static_cast<std::size_t>(k)).buttonInteractable; }
};

// Six wrestlers, one for each of the slots 1 to 6.
const std::vector<int32_t> TALKERS{8, 27, 21, 22, 11, 12};

TEST_F(SkitSetupTest, ARegularSkitOpensItsMostWrestlersAndIsReadyAtItsLeast) {
  for (int32_t id : TALKERS) Own(id);
  Open();
  // The cards are put in directly, before a skit is chosen, so that choosing a skit for at most
  // four has slots 5 and 6 to empty.
  for (std::size_t i = 0; i < TALKERS.size(); ++i) tile.currentSegment->cards[1 + i] = Own(TALKERS[i]);
  auto skit = Skit(289, 2, 4);
  ASSERT_NE(skit, nullptr);
  setup.UpdateOption(0, skit);
  for (int32_t k = 1; k <= 4; ++k) EXPECT_TRUE(Interactable(k)) << k;
  for (int32_t k = 5; k <= 6; ++k) {
    EXPECT_FALSE(Interactable(k)) << k;
    EXPECT_EQ(Slot(tile, k), nullptr) << k << " is emptied";
  }
  EXPECT_EQ(setup.optionalLabel, "Optional:");
  EXPECT_TRUE(setup.featureShown);
  EXPECT_TRUE(setup.pickerShown[UISkitSegmentSetup::FLAVOR]);
  EXPECT_FLOAT_EQ(setup.teamLayoutHeight, UISkitSegmentSetup::REGULAR_HEIGHT);
  // This leaves only the wrestler in slot 1, one short of the skit's minimum of two.
  for (int32_t k = 2; k <= 4; ++k) setup.ClearCard(k);
  EXPECT_FALSE(setup.CheckReady()) << "one wrestler of two";
  tile.currentSegment->cards[2] = Own(27);
  EXPECT_TRUE(setup.CheckReady());
}

// Each attack skit: its label, the upper (attacking) and lower (attacked) rows as shown, and the
// hidden wrestler pickers.
struct AttackCase {
  int32_t id;
  // For an attack skit `min` is the number attacked and `max` the number of attackers. Skit 295
  // with 2 and 3 has slots 1 and 2 attacked, 3 to 5 attacking and 6 hidden.
  int32_t min, max;
  const char* label;
  std::vector<int32_t> upper, lower, hidden;
};

TEST_F(SkitSetupTest, AttackSkitsLayTheAttackersAboveTheAttackedAndHideTheRest) {
  const AttackCase cases[] = {
      {292, 1, 1, "ATTACKS", {2}, {1}, {3, 4, 5, 6}},
      {293, 1, 2, "ATTACK", {2, 3}, {1}, {4, 5, 6}},
      {294, 2, 2, "ATTACK", {3, 4}, {1, 2}, {5, 6}},
      {295, 2, 3, "ATTACK", {3, 4, 5}, {1, 2}, {6}},
      {296, 3, 3, "ATTACK", {4, 5, 6}, {1, 2, 3}, {}},
  };
  for (int32_t id : TALKERS) Own(id);
  for (const AttackCase& c : cases) {
    Open();
    auto skit = Skit(c.id, c.min, c.max);
    ASSERT_NE(skit, nullptr) << c.id;
    setup.UpdateOption(0, skit);
    EXPECT_EQ(setup.optionalLabel, c.label) << c.id;
    EXPECT_TRUE(setup.labelBetweenRows) << c.id;
    EXPECT_FALSE(setup.featureShown) << c.id;
    EXPECT_FALSE(setup.pickerShown[UISkitSegmentSetup::FLAVOR]) << c.id << ": no flavor card";
    EXPECT_FLOAT_EQ(setup.teamLayoutHeight, UISkitSegmentSetup::ATTACK_HEIGHT) << c.id;
    std::vector<int32_t> upper, lower;
    // The rows also list pickers that are hidden, so only the shown ones are collected; their
    // order from left to right counts in the comparison.
    for (int32_t k : setup.firstRow)
      if (setup.pickerShown[static_cast<std::size_t>(k)]) upper.push_back(k);
    for (int32_t k : setup.secondRow)
      if (setup.pickerShown[static_cast<std::size_t>(k)]) lower.push_back(k);
    EXPECT_EQ(upper, c.upper) << c.id;
    EXPECT_EQ(lower, c.lower) << c.id;
    for (int32_t k : c.hidden) EXPECT_FALSE(setup.pickerShown[static_cast<std::size_t>(k)]) << c.id << " " << k;
    // Both sides together are open: 2 + 3 = 5 slots for skit 295, so slot 6 is closed.
    for (int32_t k = 1; k <= 6; ++k) EXPECT_EQ(Interactable(k), k <= c.min + c.max) << c.id << " " << k;
  }
}

TEST_F(SkitSetupTest, Attack292IsReadyOnlyWithBothSides) {
  Open();
  setup.UpdateOption(0, Skit(292, 1, 1));
  EXPECT_FALSE(setup.CheckReady());
  setup.UpdateOption(1, Own(8));
  EXPECT_FALSE(setup.CheckReady()) << "the attacked wrestler alone";
  setup.UpdateOption(2, Own(27));
  EXPECT_TRUE(setup.CheckReady());
}

TEST_F(SkitSetupTest, AnAttackSkitSendsTheFlavorCardAwayAndKeepsOnlyWrestlersWithACharacter) {
  Open();
  tile.currentSegment->cards[UISkitSegmentSetup::FLAVOR] = Own(11);
  // The wrestler is copied so that removing his character does not alter the card the player owns.
  auto nameless = std::make_shared<WrestlerBaseCard>(*std::dynamic_pointer_cast<WrestlerBaseCard>(Own(27)));
  nameless->id = 99001;
  nameless->characterNumber = 0;
  tile.currentSegment->cards[2] = nameless;
  // Choosing the skit checks cards already in place: the flavor card goes because attack skits
  // have none, and slot 2 is emptied because its wrestler has no character.
  setup.UpdateOption(0, Skit(293, 1, 2));
  EXPECT_EQ(Slot(tile, UISkitSegmentSetup::FLAVOR), nullptr);
  EXPECT_EQ(Slot(tile, 2), nullptr) << "a wrestler of character 0 cannot attack";
  setup.UpdateOption(1, Own(8));
  EXPECT_TRUE(setup.CheckWrestler(1));
  EXPECT_FALSE(setup.CheckWrestler(3)) << "an empty slot";
}

TEST_F(SkitSetupTest, ABlockedWrestlerLeavesWithTheNoticeNamingTheSkit) {
  Open();
  auto skit = Skit(289, 1, 3);
  // The block list holds ids separated by commas. Wrestler 27 is on it and 8 is not, so only slot
  // 2 is emptied.
  skit->block = "3,27";
  setup.UpdateOption(0, skit);
  setup.UpdateOption(1, Own(8));
  EXPECT_FALSE(setup.involvedShown);
  setup.UpdateOption(2, Own(27));
  EXPECT_EQ(Slot(tile, 2), nullptr);
  EXPECT_NE(Slot(tile, 1), nullptr);
  EXPECT_TRUE(setup.involvedShown);
  // The notice takes its two texts from the skit and from the wrestler sent away.
  EXPECT_EQ(setup.mcspot, skit->Name());
  EXPECT_EQ(setup.banner, std::dynamic_pointer_cast<WrestlerBaseCard>(Own(27))->Name());
}

TEST_F(SkitSetupTest, TheMerchSkitTakesNoLeadWithoutMerchandise) {
  int without = 0;
  for (int32_t id : TALKERS) {
    Open();
    auto lead = std::dynamic_pointer_cast<WrestlerBaseCard>(Own(id));
    ASSERT_NE(lead, nullptr);
    setup.UpdateOption(0, Skit(1208, 1, 2));
    setup.UpdateOption(1, lead);
    // The expected result comes from the card itself, so the loop covers leads with and without
    // merchandise alike.
    EXPECT_EQ(Slot(tile, 1) != nullptr, lead->IsHaveMerch()) << id;
    if (!lead->IsHaveMerch()) ++without;
    // Another skit keeps him either way.
    Open();
    // The same lead in an ordinary skit shows that the merchandise rule belongs to skit 1208 and
    // not to the lead's slot in general.
    setup.UpdateOption(0, Skit(289, 1, 2));
    setup.UpdateOption(1, lead);
    EXPECT_NE(Slot(tile, 1), nullptr) << id;
  }
  EXPECT_GT(without, 0) << "the case needs a wrestler without merchandise";
}

}  // namespace
}  // namespace tuvex::test
