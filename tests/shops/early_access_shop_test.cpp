// The early-access shop: its midnight rotation, the timer it will not let freeze the offer, the
// pool, the slot narrowing with its fallbacks, and buying at the catalogue price.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "player/PlayerController.h"

namespace tuvex::test {
namespace {

// Tests the shop with three slots, which keeps its offer, flags and timer under "Exclusive" keys
// of its own, apart from the daily shop's.
class EarlyAccessShopTest : public CardShopTest {
 protected:
  void SetUp() override {
    CardShopTest::SetUp();
    shop = Shelved<UIShopExclusive>();
  }
  // Collects the ids a slot can roll, by trying picks 0 to 5 with a new script each time and
  // dropping repeats. The result is used without a null test because this roll answers an empty
  // pool with a placeholder card.
  std::vector<int32_t> Rolls(int32_t slot) {
    std::vector<int32_t> ids;
    for (int pick = 0; pick < 6; ++pick) {
      auto random = Script();
      random->ints = {pick};
      ids.push_back(shop->RollForCardWrestler(slot)->id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  }
  UIShopExclusive* shop = nullptr;
};

// 2026-12-31 00:00:00 UTC.
constexpr int64_t MIDNIGHT = EIGHT_AM - 8 * 3600;
constexpr int64_t DAY = 86400;

// The switch falls between 22:58:59 and 22:59:00: the first still aims at the coming midnight, the
// second at the one after. At 23:30 the rotation is therefore 24.5 hours away, and dropping the
// whole day leaves the half hour shown.
TEST_F(EarlyAccessShopTest, TheRotationIsAMidnightAndFrom2259TheOneAfter) {
  const struct {
    int64_t now, next;
    const char* when;
  } cases[] = {{MIDNIGHT + 10 * 3600 + 15 * 60, MIDNIGHT + DAY, "10:15"},
               {MIDNIGHT + 23 * 3600 + 30 * 60, MIDNIGHT + 2 * DAY, "23:30"},
               {MIDNIGHT + 22 * 3600 + 59 * 60, MIDNIGHT + 2 * DAY, "22:59:00"},
               {MIDNIGHT + 22 * 3600 + 58 * 60 + 59, MIDNIGHT + DAY, "22:58:59"},
               {MIDNIGHT, MIDNIGHT + DAY, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(UIShopExclusive::NextRotation(c.now), c.next) << c.when;
  EXPECT_EQ(Shop::CountdownText(30 * 60), "00:30:00") << "23:30 shows half an hour, hours of the day part only";
}

TEST_F(EarlyAccessShopTest, ATimerBeyondTheNextRotationIsReplaced) {
  // With every slot stored as 0 there is an offer to keep, and the timer alone is put to the test.
  for (int i = 0; i < 3; ++i) Store().SetInt("StoreExclusiveIDs" + std::to_string(i), 0);
  const int64_t next = UIShopExclusive::NextRotation(Shop::ServerNow());
  Store().SetInt("ShopExclusiveTimer", static_cast<int32_t>(next + 5 * DAY));
  shop->Init();
  EXPECT_EQ(Store().GetInt("ShopExclusiveTimer", 0), next);
  EXPECT_TRUE(Logged("\"ShopExclusiveTimer\" lies beyond the next rotation"));
  // A second shop tests the limit itself: a timer equal to the next rotation is not beyond it and
  // must survive Init.
  auto kept = Shelved<UIShopExclusive>();
  Store().SetInt("ShopExclusiveTimer", static_cast<int32_t>(next));
  kept->Init();
  EXPECT_EQ(Store().GetInt("ShopExclusiveTimer", 0), next) << "the due rotation itself stays";
}

TEST_F(EarlyAccessShopTest, SlotsNarrowByIconAndVenueAndFallBackToEveryCandidate) {
  // One card for each rule: 7000 has no icon, 7001 has one, and 7002 is a venue without an icon.
  // So slot 0 may take 7000 or 7002, slot 1 only 7001 and slot 2 only the venue.
  shop->rarityCards = {{"Common", Made(7000, CardType::MIC_SPOT)},
                       {"Rare", Made(7001, CardType::EVENT, 3)},
                       {"Common", Made(7002, CardType::VENUE, 0, 4000)}};
  EXPECT_EQ(Rolls(0), (std::vector<int32_t>{7000, 7002}));
  EXPECT_EQ(Rolls(1), (std::vector<int32_t>{7001}));
  EXPECT_EQ(Rolls(2), (std::vector<int32_t>{7002}));
  shop->rarityCards = {{"Common", Made(7000, CardType::MIC_SPOT)}, {"Common", Made(7003, CardType::SKIT)}};
  EXPECT_EQ(Rolls(1), (std::vector<int32_t>{7000, 7003})) << "no icon card left: slot 1 takes icon-0 cards";
  EXPECT_EQ(Rolls(2), (std::vector<int32_t>{7000, 7003})) << "no venue left: slot 2 takes any card";
  // The previous card is looked up under the slot's own key, so this entry narrows slot 2. It is
  // ignored once 7003 is the only card, since the slot would otherwise stay empty.
  Store().SetInt("StoreExclusiveIDs2", 7003);
  EXPECT_EQ(Rolls(2), (std::vector<int32_t>{7000})) << "the previous card is left out";
  shop->rarityCards = {{"Common", Made(7003, CardType::SKIT)}};
  EXPECT_EQ(Rolls(2), (std::vector<int32_t>{7003})) << "unless it is the only one";
  shop->rarityCards.clear();
  EXPECT_EQ(shop->RollForCardWrestler(0)->cardType, CardType::PLACEHOLDER);
}

TEST_F(EarlyAccessShopTest, TheOfferIsStoredAndBoughtAtItsCatalogueprice) {
  Own(34);
  Own(100);
  // The catalogue entry is changed before Init, which builds the pool; a later change would come
  // after the slots were rolled.
  auto later = Catalogue(250);
  later->isExclusive = true;
  later->cashCost = 9000;
  auto random = Script();
  random->fallback = 0.0f;
  shop->Init();
  EXPECT_EQ(Store().GetInt("StoreExclusiveIDs0", -1), 250) << "the first icon-0 card of the pool";
  // Card 250 already stands in slot 0 and is not offered twice, so the fallback takes the next
  // candidate.
  EXPECT_EQ(Store().GetInt("StoreExclusiveIDs1", -1), 276) << "no icon card: the first of every candidate left";
  EXPECT_EQ(Store().GetInt("StoreExclusiveIDs2", -1), 0) << "nothing left: a placeholder";
  EXPECT_EQ(Store().GetInt("ShopExclusiveTimer", 0), UIShopExclusive::NextRotation(Shop::ServerNow()));
  // The purse holds exactly the price of 9000, so any surcharge for the owned card 100 would make
  // the purchase fail.
  player->SetCash(9000);
  shop->BuyCard(0);
  EXPECT_TRUE(player->IsOwned(250));
  EXPECT_EQ(player->Cash(), 0) << "no upgrade surcharge in this shop";
  EXPECT_EQ(Store().GetBytes("StoreExclusivePurchases"), (std::vector<uint8_t>{1, 0, 0}));
  shop->BuyCard(0);
  shop->BuyCard(1);
  EXPECT_EQ(player->Cash(), 0) << "a sold slot and a placeholder sell nothing";
}

TEST_F(EarlyAccessShopTest, InfoTextsAndTheRefreshReason) {
  // Both labels must be attached before SetInfoText, which writes to them.
  shop->header = platform::CreateObject("Header", holder)->AddComponent<platform::UILabel>();
  shop->refresh = platform::CreateObject("Refresh", holder)->AddComponent<platform::UILabel>();
  shop->SetInfoText();
  EXPECT_EQ(shop->header->Text(), "Exclusive");
  EXPECT_EQ(shop->header->GetColor(), (platform::Color{0, 0.53f, 0.87f, 1}));
  EXPECT_EQ(shop->refresh->Text(), "This will ONLY refresh the card in the EARLY ACCESS SHOP!\n\nAre you sure?");
  player->SetTokens(1);
  shop->RefreshShop();
  EXPECT_EQ(player->Tokens(), 0);
  // The logged reason differs from the daily shop's "RefreshShop", which keeps the token spending
  // of the two shops apart.
  EXPECT_TRUE(Logged("token event RefreshExclusiveShop"));
}

}  // namespace
}  // namespace tuvex::test
