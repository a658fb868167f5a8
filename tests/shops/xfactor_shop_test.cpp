// The X-Factor shop: the refill period its card count sets and the grid it runs on, the record
// of offered cards (slots of one refill differ, a full record starts over within a refill, ids it
// cannot hold), the stored timer it distrusts, and a used-up card coming back for sale.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "player/PlayerController.h"
#include "shops/UIShopXFactor.h"

namespace tuvex::test {
namespace {

// The rotation times below are written as offsets from this midnight, which is derived from the
// fixture's eight o'clock.
constexpr int64_t MIDNIGHT = EIGHT_AM - 8 * 3600;
constexpr int64_t HOUR = 3600;

// One catalogue entry costing 3000 in cash, the price the purchase test counts with.
std::string PricedXFactor(int32_t id) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Name", "X " + std::to_string(id)) +
         Element("Rarity", "Common") + Element("Type", "Side") + Element("Allignment", "Dirty") +
         Element("Hardcore", "false") + Element("CashCost", "3000") + "</card>\n";
}

// Fixture whose shop is made by Catalogue and not in SetUp, since the number of cards sets the
// refill period and the size of the record. A test calls Catalogue before it touches shop.
class XFactorShopTest : public CardShopTest {
 protected:
  // A catalogue of count X-Factor cards, ids 808 up, and a shop made on it.
  void Catalogue(int32_t count) {
    // Starts from the card shop's usual files and replaces only the X-Factor set, so the count is
    // exactly the one asked for.
    CatalogueFiles files = CardShopCatalogue();
    std::string cards;
    for (int32_t i = 0; i < count; ++i) cards += PricedXFactor(808 + i);
    files["xfactor.xml"] = DataSet(cards);
    ASSERT_TRUE(LoadCatalogueFiles(files));
    ASSERT_EQ(DataLoader::Instance().xfactors.size(), static_cast<std::size_t>(count));
    // The server time is fixed before the shop is made, so the timers worked out from EIGHT_AM
    // match the shop's.
    DataLoader::Instance().SetServerTime(EIGHT_AM);
    shop = Shelved<UIShopXFactor>();
  }
  // Reads the offer from the store. A slot never written reads -2, which keeps it apart from -1,
  // the stored placeholder for a slot without a card.
  std::vector<int32_t> Offer() const {
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < UIShopXFactor::SLOTS; ++i)
      ids.push_back(Store().GetInt("XFactorIDs" + std::to_string(i), -2));
    return ids;
  }
  // Takes the ids by value because it sorts them; equal ids then stand side by side.
  static bool Distinct(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
  }
  UIShopXFactor* shop = nullptr;
};

// The day is divided by the number of whole sixes: 60 cards make 10 periods of 8640 seconds, 30
// make 5 of 17280. Fewer than six give zero sixes and fall back to 86400.
TEST_F(XFactorShopTest, ThePeriodSharesADayByTheCardsSixesAndStartsAtItsHour) {
  EXPECT_EQ(UIShopXFactor::Period(60), 8640);
  EXPECT_EQ(UIShopXFactor::Period(30), 17280) << "the shipped thirty";
  EXPECT_EQ(UIShopXFactor::Period(5), 86400) << "fewer than six: a day, no division by zero";
  EXPECT_EQ(UIShopXFactor::Period(0), 86400);
  const struct {
    int64_t now, next;
    const char* when;
  } cases[] = {{MIDNIGHT + HOUR + 30 * 60, MIDNIGHT + 2 * HOUR, "01:30"},
               {MIDNIGHT + 2 * HOUR + 30 * 60, MIDNIGHT + 2 * HOUR + 8640, "02:30 -> 04:24"},
               {MIDNIGHT + 23 * HOUR + 30 * 60, MIDNIGHT + 26 * HOUR, "23:30 -> 02:00 next day"},
               {MIDNIGHT + 2 * HOUR, MIDNIGHT + 2 * HOUR + 8640, "02:00 itself"}};
  // The result lies after the given moment, even on a rotation itself: 02:00 leads to 04:24, one
  // period of 2 hours 24 minutes later.
  for (const auto& c : cases) EXPECT_EQ(UIShopXFactor::NextRotation(c.now, 8640), c.next) << c.when;
  // The period also moves the hour it counts from: 17280 seconds run from 04:00, so 05:00 leads to
  // 08:48.
  EXPECT_EQ(UIShopXFactor::NextRotation(MIDNIGHT + 5 * HOUR, 17280), MIDNIGHT + 4 * HOUR + 17280) << "thirty cards";
}

TEST_F(XFactorShopTest, OneRefillsSlotsDifferAndTheRecordIsStored) {
  Catalogue(30);
  auto random = Script();
  // Each draw gets 0, the lowest choice, so the offers are predictable and a repeated card would
  // show at once.
  random->fallback = 0;
  shop->Init();
  const std::vector<int32_t> first = Offer();
  EXPECT_EQ(first, (std::vector<int32_t>{808, 809, 810})) << "every draw the lowest: still three cards";
  EXPECT_EQ(Store().GetInt("XFactorTimer", 0), UIShopXFactor::NextRotation(EIGHT_AM, 17280));
  std::vector<uint8_t> stored = Store().GetBytes("XFactorRotation");
  ASSERT_EQ(stored.size(), 30u);
  // A card is recorded as its id less 807, so 808 to 810 become 1 to 3; 0 marks a free entry. The
  // record has one entry per catalogue card.
  EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 0}));
  shop->SelectNewCards();
  EXPECT_EQ(Offer(), (std::vector<int32_t>{811, 812, 813})) << "offered cards wait for the others";
}

// Four cards and three slots: the second refill takes the one card left, 811, which fills the
// record. It then starts over for the remaining slots, but 811 stays barred within this refill, so
// they get 808 and 809.
TEST_F(XFactorShopTest, ARecordFilledMidRefillStartsOverKeepingThatRefillsCards) {
  Catalogue(4);
  auto random = Script();
  random->fallback = 0;
  shop->Init();
  EXPECT_EQ(Offer(), (std::vector<int32_t>{808, 809, 810}));
  shop->SelectNewCards();
  const std::vector<int32_t> second = Offer();
  EXPECT_EQ(second[0], 811) << "the one card not yet offered comes first";
  EXPECT_TRUE(Distinct(second)) << second[0] << " " << second[1] << " " << second[2];
  EXPECT_EQ(second, (std::vector<int32_t>{811, 808, 809}));
  Catalogue(2);
  // A timer of 0 is long past, so Init draws a new offer; the record is emptied as well because it
  // was written for the four-card catalogue.
  Store().SetInt("XFactorTimer", 0);
  Store().SetBytes("XFactorRotation", {});
  shop->Init();
  EXPECT_EQ(Offer(), (std::vector<int32_t>{808, 809, -1})) << "two cards for three slots: no repeat, a placeholder";
}

// An entry is one byte and 0 means free, so ids 808 to 1062 fit as 1 to 255. 807 would become 0
// and 1063 would become 256.
TEST_F(XFactorShopTest, IdsTheRecordCannotHoldAreNeverRecorded) {
  std::vector<uint8_t> rotation(3, 0);
  const struct {
    int32_t id;
    bool held;
  } cases[] = {{807, false}, {808, true}, {1062, true}, {1063, false}, {2000, false}, {-1, false}};
  for (const auto& c : cases) {
    // Each id gets its own empty copy, so a refusal comes from the id and never from a full
    // record.
    std::vector<uint8_t> r = rotation;
    EXPECT_EQ(UIShopXFactor::Record(r, c.id), c.held) << c.id;
    EXPECT_EQ(UIShopXFactor::Recorded(r, c.id), c.held) << c.id;
  }
  EXPECT_FALSE(UIShopXFactor::Recorded(rotation, 807)) << "a free entry is no card";
  // The only entry is taken by 808, so 809 is refused for want of room though its id would fit.
  std::vector<uint8_t> full{1};
  EXPECT_FALSE(UIShopXFactor::Record(full, 809)) << "no free entry";
}

TEST_F(XFactorShopTest, ATimerBeyondTheNextRotationIsReplaced) {
  Catalogue(30);
  auto random = Script();
  random->fallback = 0;
  const int64_t next = UIShopXFactor::NextRotation(EIGHT_AM, 17280);
  // Three days past the next rotation, later than the shop could have set it; left alone, it would
  // hold back the refill for that long.
  Store().SetInt("XFactorTimer", static_cast<int32_t>(next + 3 * 86400));
  shop->Init();
  EXPECT_EQ(Store().GetInt("XFactorTimer", 0), next);
  EXPECT_TRUE(Logged("\"XFactorTimer\" lies beyond the next rotation"));
}

TEST_F(XFactorShopTest, ABoughtCardIsHeldOnceAndForSaleAgainWhenUsedUp) {
  Catalogue(30);
  auto random = Script();
  random->fallback = 0;
  shop->Init();
  player->SetCash(2999);
  shop->BuyCard(0);
  EXPECT_FALSE(player->IsOwned(808)) << "a dollar short";
  player->SetCash(10000);
  shop->BuyCard(0);
  EXPECT_TRUE(player->IsOwned(808));
  EXPECT_EQ(player->Cash(), 7000);
  // One flag per slot: the first is bought, the other two are not.
  EXPECT_EQ(Store().GetBytes("XFactorPurchases"), (std::vector<uint8_t>{1, 0, 0}));
  shop->BuyCard(0);
  EXPECT_EQ(player->Cash(), 7000) << "held: not sold twice";
  player->RemoveCard(808);
  // The stored offer is shown again after the card is gone, without a new draw: slot 0 still sells
  // 808, and a second 3000 takes the cash from 7000 to 4000.
  shop->ShowStoredCards();
  shop->BuyCard(0);
  EXPECT_EQ(player->Cash(), 4000) << "used up: for sale again before the rotation";
  EXPECT_TRUE(player->IsOwned(808));
}

TEST_F(XFactorShopTest, ARefreshCostsATokenAndKeepsTheRotationTime) {
  Catalogue(30);
  auto random = Script();
  random->fallback = 0;
  shop->Init();
  // Read after Init has stored the timer, to compare with it once the refresh has replaced the
  // cards.
  const int32_t timer = Store().GetInt("XFactorTimer", 0);
  player->SetTokens(0);
  shop->RefreshShop();
  EXPECT_EQ(Offer(), (std::vector<int32_t>{808, 809, 810})) << "no token, no refresh";
  player->SetTokens(2);
  // One token is spent for a new draw. The record carries on from the first offer, so the next
  // three ids come up and not the same ones.
  shop->RefreshShop();
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_EQ(Offer(), (std::vector<int32_t>{811, 812, 813}));
  EXPECT_EQ(Store().GetInt("XFactorTimer", 0), timer);
}

}  // namespace
}  // namespace tuvex::test
