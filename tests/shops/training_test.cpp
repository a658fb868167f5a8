// The training shop: its price table, the buttons that stop at the caps and the merch card that
// a full training gives.
#include <gtest/gtest.h>

#include "platform/system/KeyValueStore.h"
#include "shops/UIShopTrain.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

using Stat = UIShopTrain::Stat;

// Fixture for the training tests: a shop made afresh for each test on the scene ShopsTest sets up,
// with helpers that put a card's stats just under their caps or leave them room.
class TrainingTest : public ShopsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because Make and the tests rely on what it prepares, the player
    // among them.
    ShopsTest::SetUp();
    shop = Make<UIShopTrain>();
  }
  void Cheat(bool on) { platform::KeyValueStore::Instance().SetBool("UsedInternalCheatQUILLBARK", on); }
  // Leaves card one point of skill short of its caps, with mic and pop full.
  static void NearlyCapped(WrestlerBaseCard& card) {
    // Caps stand in both currentStats and stats. Both are set to the same 10, so a test holds
    // whichever of the two is compared.
    card.currentStats.SkillMax = card.currentStats.MicMax = card.currentStats.PopMax = 10;
    card.stats.SkillMax = card.stats.MicMax = card.stats.PopMax = 10;
    // One training adds one point, so 9 of 10 makes the next skill training the one that caps the
    // card.
    card.currentStats.SkillBase = 9;
    card.currentStats.MicBase = card.currentStats.PopBase = 10;
  }
  // Gives card room to train every stat.
  static void Untrained(WrestlerBaseCard& card) {
    // Only the caps are raised; the base values stay as the card has them, and a test that needs a
    // known start sets it itself.
    card.stats.SkillMax = card.stats.MicMax = card.stats.PopMax = 10;
    card.currentStats.SkillMax = card.currentStats.MicMax = card.currentStats.PopMax = 10;
  }
  UIShopTrain* shop = nullptr;
};

// Pure table check without cards on show. Card 100 with base and most at Midcard costs 1000 even
// when its current status is Legendary, while card 250 at Main_Eventer costs 40000 on the same
// base and most. The cheat flag takes off a tenth: 2500 becomes 2250, shown as "$ 2.25k".
TEST_F(TrainingTest, PriceTableByVersionStatusAndDiscount) {
  struct Case {
    int32_t id;
    Status base, most, current;
    bool cheat;
    int32_t cash;
    const char* text;
  };
  const Case cases[] = {
      {100, Status::Midcard, Status::Midcard, Status::Legendary, false, 1000, "$ 1k"},
      {100, Status::Midcard, Status::Midcard, Status::Midcard, true, 900, "$ 900"},
      {100, Status::Midcard, Status::Upper_Midcard, Status::Upper_Midcard, false, 20000, "$ 20k"},
      {250, Status::Midcard, Status::Midcard, Status::Main_Eventer, false, 40000, "$ 40k"},
      {250, Status::Jobber, Status::Jobber, Status::Jobber, true, 2250, "$ 2.25k"},
      {250, Status::Jobber, Status::Jobber, Status::Jobber, false, 2500, "$ 2.5k"},
      {250, Status::Opener, Status::Opener, Status::Opener, true, 4500, "$ 4.5k"},
      {250, Status::Legendary, Status::Legendary, Status::Legendary, true, 54000, "$ 54k"},
  };
  for (const Case& c : cases) {
    // Find gives a pointer to the catalogue's shared pointer, hence the two dereferences. The card
    // is copied, so the statuses set below never reach the catalogue.
    WrestlerBaseCard card = **DataLoader::Instance().wrestlers.Find(c.id);
    card.characterStatus = c.base;
    card.maxCharacterStatus = c.most;
    card.currentCharacterStatus = c.current;
    const auto price = UIShopTrain::TrainingPrice(card, true, c.cheat);
    // The price is dereferenced next, so a missing one has to stop the test here; the id tells
    // which row failed.
    ASSERT_TRUE(price) << c.id;
    EXPECT_EQ(price->cash, c.cash) << c.text;
    EXPECT_EQ(price->text, c.text);
  }
  WrestlerBaseCard card = **DataLoader::Instance().wrestlers.Find(250);
  EXPECT_EQ(UIShopTrain::TrainingPrice(card, false, false)->text, "$ 0") << "an unowned card";
  // A status without a price gives no value at all, unlike the unowned card above, which gives a
  // real price reading "$ 0".
  card.currentCharacterStatus = Status::All;
  EXPECT_FALSE(UIShopTrain::TrainingPrice(card, true, false));
}

TEST_F(TrainingTest, TheMiddleCardIsPricedWithTheStoredDiscount) {
  auto ace = Own(100);
  Untrained(*ace);
  // The flag is stored before the list is filled and the card shown, and both steps are repeated
  // after it changes, so the new price does not hang on which of them reads it.
  Cheat(true);
  shop->PopulateTrain();
  ASSERT_FALSE(shop->myViewCards.empty());
  shop->ShowCurrentCard(Showing(ace));
  EXPECT_EQ(shop->CashText(), "$ 900");
  EXPECT_EQ(shop->price, 900);
  Cheat(false);
  shop->PopulateTrain();
  shop->ShowCurrentCard(Showing(ace));
  EXPECT_EQ(shop->CashText(), "$ 1k");
}

TEST_F(TrainingTest, TrainingTakesTheCashAndTheConfirmTextsAreExact) {
  auto ace = Own(100);
  Untrained(*ace);
  ace->currentStats.SkillBase = 1;
  // Enough for one training at 1000 but not for two: the first leaves 500 and the second is
  // refused.
  player->SetCash(1500);
  shop->PopulateTrain();
  shop->ShowCurrentCard(Showing(ace));
  ASSERT_TRUE(shop->IsTrainable(Stat::Skill));
  shop->OnSkillButton();
  EXPECT_EQ(shop->confirm,
            "Get <color=#BEBEBE>Ace Early</color>\nsome <color=#b5ffff>Wrestling Practice</color>\nfor the cost of "
            "<color=#FF606C>$ 1k</color>?");
  shop->OnMicButton();
  EXPECT_EQ(shop->confirm,
            "Make <color=#BEBEBE>Ace Early</color>\ntake a <color=#b5ffff>Promo Class</color>\nfor the cost of "
            "<color=#FF606C>$ 1k</color>?");
  shop->OnPopButton();
  EXPECT_EQ(shop->confirm,
            "Give <color=#BEBEBE>Ace Early</color>\nan <color=#b5ffff>Acting Lesson</color>\nfor the cost of "
            "<color=#FF606C>$ 1k</color>?");
  // The buttons above only wrote the question; cash moves here. Skill is trained although the Pop
  // box was the last one opened.
  shop->TrainSkill();
  EXPECT_EQ(ace->CurrentSkill(), 2);
  EXPECT_EQ(player->Cash(), 500);
  shop->TrainSkill();
  EXPECT_EQ(PopUp(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_EQ(ace->CurrentSkill(), 2);
  EXPECT_EQ(player->Cash(), 500);
}

TEST_F(TrainingTest, TheLastCappingTrainingGivesTheMerchOnceAndACappedStatIsOff) {
  auto ace = Own(100);
  NearlyCapped(*ace);
  // This points at the catalogue's own card, not a copy, so the requirement written below is what
  // the shop finds when card 100 is maxed out.
  auto shirt = DataLoader::Instance().flavors.Find(640);
  ASSERT_TRUE(shirt && *shirt);
  (*shirt)->unlockRequirements.MaxOut = 100;
  player->SetCash(10000);
  shop->PopulateTrain();
  shop->ShowCurrentCard(Showing(ace));
  EXPECT_FALSE(shop->IsTrainable(Stat::Mic));
  EXPECT_FALSE(shop->IsTrainable(Stat::Pop));
  ASSERT_TRUE(shop->IsTrainable(Stat::Skill));
  EXPECT_FALSE(player->IsOwned(640));
  // Skill goes from 9 to 10 with mic and pop already at 10, so this training completes the card
  // and brings the merch.
  shop->TrainSkill();
  EXPECT_TRUE(player->IsOwned(640));
  EXPECT_FALSE(shop->IsTrainable(Stat::Skill));
  // A second Yes on the same box neither overtrains nor charges.
  const int32_t cash = player->Cash();
  // TrainSkill has to check the cap itself, since a call can arrive after the button has gone off.
  shop->TrainSkill();
  EXPECT_EQ(ace->CurrentSkill(), 10);
  EXPECT_EQ(player->Cash(), cash);
}

TEST_F(TrainingTest, AnOwnedMerchCardIsNeverGivenAgain) {
  auto bo = Own(7);
  NearlyCapped(*bo);
  auto shirt = DataLoader::Instance().flavors.Find(641);
  (*shirt)->unlockRequirements.MaxOut = 7;
  player->AddCard(std::make_shared<FlavorBaseCard>(**shirt), true);
  // Counted after the shirt was added, so a second copy would show as one more card.
  const std::size_t owned = player->MyCards().size();
  player->SetCash(100000);
  shop->PopulateTrain();
  shop->ShowCurrentCard(Showing(bo));
  shop->TrainSkill();
  // Shows that the training went through; otherwise an unchanged card count could simply mean a
  // refused purchase.
  EXPECT_EQ(bo->CurrentSkill(), 10);
  EXPECT_EQ(player->MyCards().size(), owned);
}

TEST_F(TrainingTest, AStatusOutsideTheTableTrainsNothing) {
  auto ace = Own(100);
  auto later = Own(250);
  Untrained(*ace);
  Untrained(*later);
  later->currentCharacterStatus = static_cast<Status>(9);
  player->SetCash(100000);
  shop->PopulateTrain();
  // A priced card is shown first so that a real price of 1000 is in place; showing the unpriced
  // card must replace it, or the training below would charge the earlier card's price.
  shop->ShowCurrentCard(Showing(ace));
  ASSERT_EQ(shop->CashText(), "$ 1k");
  shop->ShowCurrentCard(Showing(later));
  EXPECT_EQ(shop->CashText(), "$ 0");
  EXPECT_FALSE(shop->IsTrainable(Stat::Skill));
  shop->TrainSkill();
  EXPECT_EQ(player->Cash(), 100000);
  EXPECT_EQ(later->CurrentSkill(), 0);
  EXPECT_TRUE(Logged("without a training price"));
}

}  // namespace
}  // namespace tuvex::test
