// The healing shop: the cost per remaining show, its caption, and the healing of every owned
// version of the character.
#include <gtest/gtest.h>

#include "platform/system/KeyValueStore.h"
#include "shops/UIShopInjured.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// Each test sets the injury on owned cards directly, lets PopulateInjury build the list from them,
// picks a card with ShowCurrentCard, which sets the price, and then reads the caption or calls
// Heal. The shop is made after the base SetUp because Make hangs it under the holder object
// created there.
class HealingTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    shop = Make<UIShopInjured>();
  }
  static void Injure(WrestlerBaseCard& card, int32_t shows) {
    card.injured = shows > 0;
    card.injureDuration = shows;
  }
  UIShopInjured* shop = nullptr;
};

TEST_F(HealingTest, CostAndCaptionByShowsAndDiscount) {
  struct Case {
    int32_t shows;
    bool cheat;
    const char* text;
  };
  // A show costs 1000: three cost 3000, shown as "$ 3k", and a tenth off leaves 2700, written out
  // in full. The undiscounted ten-show case comes last because the question checked after the loop
  // quotes its price.
  const Case cases[] = {{3, false, "$ 3k"}, {3, true, "$ 2700"}, {10, true, "$ 9000"}, {10, false, "$ 10k"}};
  auto bo = Own(7);
  for (const Case& c : cases) {
    Injure(*bo, c.shows);
    platform::KeyValueStore::Instance().SetBool("UsedInternalCheatWINDLEGRAVEN", c.cheat);
    shop->PopulateInjury();
    shop->ShowCurrentCard(Showing(bo));
    EXPECT_EQ(shop->CashText(), c.text) << c.shows << " " << c.cheat;
  }
  EXPECT_EQ(shop->HealQuestion(), "Clear INJURY status from Bo Brawler for the cost of <color=#FF606C>$ 10k</color>?");
  EXPECT_FLOAT_EQ(UIShopInjured::ShrinkAt(0), 1);
  EXPECT_FLOAT_EQ(UIShopInjured::ShrinkAt(35), 0.86f);
  EXPECT_FLOAT_EQ(UIShopInjured::ShrinkAt(350), 0.96f);
}

TEST_F(HealingTest, HealingTakesTheCostAndHealsEveryOwnedVersion) {
  auto early = Own(100);
  auto later = Own(250);
  Own(7);
  Injure(*early, 10);
  Injure(*later, 10);
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatWINDLEGRAVEN", true);
  // Ten shows at the discount cost 9000, so this is one short.
  player->SetCash(8999);
  shop->PopulateInjury();
  // Two injured versions share one entry, and the healthy card adds none.
  ASSERT_EQ(shop->myViewCards.size(), 1u);
  shop->ShowCurrentCard(Showing(later));
  ASSERT_EQ(shop->CashText(), "$ 9000");
  shop->Heal();
  EXPECT_EQ(PopUp(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_TRUE(later->injured);
  player->SetCash(9000);
  shop->Heal();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_FALSE(early->injured);
  EXPECT_FALSE(later->injured);
  EXPECT_EQ(later->injureDuration, 0);
  EXPECT_TRUE(shop->myViewCards.empty());
}

TEST_F(HealingTest, AnEndedInjuryIsNotListedAndNothingIsHealedUnpriced) {
  auto bo = Own(7);
  Injure(*bo, 0);
  shop->PopulateInjury();
  EXPECT_TRUE(shop->myViewCards.empty());
  Injure(*bo, 4);
  player->SetCash(50000);
  shop->PopulateInjury();
  // No card was shown, so there is no price; the cash would cover four shows, so its lack can't be
  // the reason.
  shop->Heal();
  EXPECT_TRUE(bo->injured);
  EXPECT_EQ(player->Cash(), 50000);
  EXPECT_TRUE(Logged("nothing healed"));
}

}  // namespace
}  // namespace tuvex::test
