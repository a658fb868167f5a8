// The battle royal and mic spot setups: when each can be booked, the #1 contender stipulations of
// a battle royal in both directions, and the mic spot's wrestler buttons, blocked wrestlers and
// flavor card.
#include <gtest/gtest.h>

#include "booking/UIBattleRoyalSegmentSetup.h"
#include "booking/UIMicSpotSegmentSetup.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

// Men and women of the booking catalogue, enough for a battle royal of ten.
const std::vector<int32_t> MEN{8, 27, 21, 22, 11, 12, 14, 15, 41, 43, 44, 46};
const std::vector<int32_t> WOMEN{72, 124, 132, 130};

class BattleRoyalSetupTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  UIBattleRoyalSegmentSetup setup;

  // Booking starts from a single empty segment, so a second call inside a loop begins again
  // without entrants. In that segment place 0 holds the match card, place 1 the stipulation, and
  // the entrants follow from place 2.
  void Open(SegmentType type = SegmentType::BATTLE_ROYAL_10) {
    PutShow(0, {Empty(0, type)}, 288);
    Bind(tile, 0);
    LayOut(setup, type);
    setup.SetData(tile);
  }
  // Books the wrestlers into the entrant slots from slot 2 on.
  void Enter(const std::vector<int32_t>& ids) {
    // Writes straight into the segment instead of going through UpdateOption, so no stipulation or
    // title rule runs while the entrants are put in. The first id lands in slot 2, a tenth in slot
    // 11, and at() throws if the list runs past the cards.
    for (std::size_t i = 0; i < ids.size(); ++i) tile.currentSegment->cards.at(2 + i) = Own(ids[i]);
  }
  int Entrants() const {
    int n = 0;
    // Slots 2 to 21 are the twenty places of the larger battle royal. Each filled one adds 1, and
    // the match card and stipulation in slots 0 and 1 are left out.
    for (int32_t slot = 2; slot < 22; ++slot) n += Slot(tile, slot) != nullptr;
    return n;
  }
};

TEST_F(BattleRoyalSetupTest, ReadyWithEveryEntrantAndSlotOneEmpty) {
  Open();
  tile.currentSegment->cards[0] = Own(226);
  Enter({8, 27, 21, 22, 11, 12, 14, 15, 41});
  // The nine ids fill slots 2 to 10, so slot 11 is the only gap that keeps the segment from being
  // ready.
  EXPECT_FALSE(setup.CheckReady()) << "nine of ten";
  EXPECT_TRUE(setup.team10Shown);
  EXPECT_FALSE(setup.team20Shown);
  Enter({8, 27, 21, 22, 11, 12, 14, 15, 41, 43});
  EXPECT_EQ(Slot(tile, 1), nullptr);
  EXPECT_TRUE(setup.CheckReady());
  tile.currentSegment->cards[0] = nullptr;
  EXPECT_FALSE(setup.CheckReady()) << "no match card";
  // Card 905 replaces a match card that was ready without a referee. The referee has a field of
  // his own, so 44 does not use up an entrant slot.
  tile.currentSegment->cards[0] = Own(905);
  EXPECT_FALSE(setup.CheckReady()) << "the referee match without its referee";
  tile.currentSegment->referee = Own(44);
  EXPECT_TRUE(setup.CheckReady());
}

TEST_F(BattleRoyalSetupTest, TwentyManNeedsTwentyEntrants) {
  Open(SegmentType::BATTLE_ROYAL_20);
  tile.currentSegment->cards[0] = Own(226);
  // These ten would be enough for the smaller battle royal; here slots 12 to 21 are still empty.
  Enter({8, 27, 21, 22, 11, 12, 14, 15, 41, 43});
  EXPECT_TRUE(setup.team20Shown);
  EXPECT_FALSE(setup.CheckReady());
}

TEST_F(BattleRoyalSetupTest, TheLadiesStipulationSendsTheMenAndTheChampionAway) {
  Open();
  setup.UpdateOption(0, Own(226));
  Enter({8, 27, 72, 124, 132, 130});
  // The champion has to be seated before the stipulation is booked, because booking it is what
  // clears the slots. Of slots 2 to 7, the men in 2 and 3 and the champion in 7 go, which leaves
  // 72, 124 and 132.
  player->champions.Find(TitleMatchType::LADIES)->at(0) = player->GetWrestlerCard(130);
  setup.UpdateOption(1, Own(622));
  ASSERT_NE(Slot(tile, 1), nullptr);
  EXPECT_EQ(Entrants(), 3) << "the two men and the ladies' champion leave";
  for (int32_t slot = 2; slot < 12; ++slot)
    if (const auto card = Slot(tile, slot)) {
      // A false gender marks a woman.
      EXPECT_FALSE(std::dynamic_pointer_cast<WrestlerBaseCard>(card)->gender);
      EXPECT_NE(card->id, 130);
    }
  // A man put in now sends the stipulation away instead.
  setup.UpdateOption(7, Own(11));
  EXPECT_EQ(Slot(tile, 1), nullptr);
  ASSERT_NE(Slot(tile, 7), nullptr);
  EXPECT_TRUE(popUps.empty()) << "the battle royal refuses without a message";
}

TEST_F(BattleRoyalSetupTest, OtherStipulationsApplyTheirTitleAndGenderRules) {
  struct Case {
    int32_t stipulation;
    int remaining;  // of the booked 8, 27, 72, 43 (43 holding the world title)
  };
  // With 618 the woman and the world champion 43 both go, leaving 8 and 27. With 623 and 621 the
  // world title does not count against 43, so only the woman goes and three remain.
  const Case cases[] = {{618, 2}, {623, 3}, {621, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stipulation);
    Open();
    setup.UpdateOption(0, Own(226));
    Enter({8, 27, 72, 43});
    player->champions.Find(TitleMatchType::WORLD)->at(0) = player->GetWrestlerCard(43);
    setup.UpdateOption(1, Own(c.stipulation));
    EXPECT_EQ(Entrants(), c.remaining);
    EXPECT_EQ(Slot(tile, 4), nullptr) << "a woman leaves a stipulation that is not the ladies'";
  }
}

class MicSpotSetupTest : public SegmentSetupTest {
 protected:
  UISegment tile;
  UIMicSpotSegmentSetup setup;

  void Open() {
    PutShow(0, {Empty(0, SegmentType::MIC_SPOT)}, 288);
    Bind(tile, 0);
    LayOut(setup, SegmentType::MIC_SPOT);
    setup.SetData(tile);
  }
  // Overwrites the card's own limits, so the expected buttons follow from the numbers in the test
  // and not from the catalogue. The id must name a mic spot card, or the cast gives null and the
  // next line fails.
  std::shared_ptr<MicSpotBaseCard> Mic(int32_t id, int32_t min, int32_t max) {
    auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(Own(id));
    mic->wrestlerMin = min;
    mic->wrestlerMax = max;
    return mic;
  }
};

TEST_F(MicSpotSetupTest, TheCardOpensAsManyButtonsAsItTakesWrestlers) {
  const std::vector<int32_t> talkers{8, 27, 21, 22, 11};
  for (int32_t id : talkers) Own(id);
  Open();
  for (int32_t k = 1; k <= 5; ++k) EXPECT_FALSE(setup.options[static_cast<std::size_t>(k)].buttonInteractable) << k;
  // Fills all five places behind closed buttons, so that booking the card has surplus wrestlers to
  // remove. With a limit of 3, the ones in slots 4 and 5 go and 21 stays in slot 3.
  for (std::size_t i = 0; i < talkers.size(); ++i) tile.currentSegment->cards[1 + i] = Own(talkers[i]);
  setup.UpdateOption(0, Mic(303, 1, 3));
  for (int32_t k = 1; k <= 3; ++k) EXPECT_TRUE(setup.options[static_cast<std::size_t>(k)].buttonInteractable) << k;
  for (int32_t k = 4; k <= 5; ++k) {
    EXPECT_FALSE(setup.options[static_cast<std::size_t>(k)].buttonInteractable) << k;
    EXPECT_EQ(Slot(tile, k), nullptr) << k;
  }
  EXPECT_NE(Slot(tile, 3), nullptr);
}

TEST_F(MicSpotSetupTest, ReadyAtTheCardsLeastNumberOfWrestlers) {
  Open();
  EXPECT_FALSE(setup.CheckReady()) << "no mic spot card";
  tile.currentSegment->cards[0] = Mic(1203, 2, 2);
  tile.currentSegment->cards[1] = Own(8);
  EXPECT_FALSE(setup.CheckReady());
  tile.currentSegment->cards[2] = Own(27);
  EXPECT_TRUE(setup.CheckReady());
}

TEST_F(MicSpotSetupTest, ABlockedWrestlerIsSentAwayWithTheNotice) {
  Open();
  auto mic = Mic(303, 1, 2);
  // The blocked ids are one comma-separated text. Wrestler 8 is not in it, and 27 is its second
  // entry, so reading only the first would let him through.
  mic->block = "3,27";
  setup.UpdateOption(0, mic);
  setup.UpdateOption(1, Own(8));
  EXPECT_FALSE(setup.involvedShown);
  setup.UpdateOption(2, Own(27));
  EXPECT_EQ(Slot(tile, 2), nullptr);
  EXPECT_NE(Slot(tile, 1), nullptr);
  EXPECT_TRUE(setup.involvedShown);
  EXPECT_EQ(setup.banner, "Dunmar Holt");
  EXPECT_EQ(setup.mcspot, mic->Name());
}

TEST_F(MicSpotSetupTest, ATagTeamCardBringsItsMembersAndStaysOnlyWithThem) {
  for (int32_t id : {41, 43}) Own(id);
  Open();
  setup.UpdateOption(0, Mic(303, 1, 2));
  setup.UpdateOption(6, Own(640));
  ASSERT_NE(Slot(tile, 6), nullptr);
  EXPECT_EQ(Slot(tile, 1)->id, 41);
  EXPECT_EQ(Slot(tile, 2)->id, 43);
  // Another wrestler in a member's place: the team card leaves.
  setup.UpdateOption(2, Own(8));
  EXPECT_EQ(Slot(tile, 6), nullptr);
}

TEST_F(MicSpotSetupTest, AnEventCardLeavesWhenAWrestlerDoesNotSuitIt) {
  Open();
  setup.UpdateOption(0, Mic(303, 1, 2));
  setup.UpdateOption(1, Own(11));
  setup.UpdateOption(6, Own(608));
  ASSERT_NE(Slot(tile, 6), nullptr) << "the hype specialist suits a heroic wrestler";
  // Wrestler 11 suited the event, but one unsuitable arrival is enough: the flavor card is judged
  // again when a wrestler slot changes.
  setup.UpdateOption(2, Own(14));
  EXPECT_EQ(Slot(tile, 6), nullptr) << "a despicable one sends him away";
}

}  // namespace
}  // namespace tuvex::test
