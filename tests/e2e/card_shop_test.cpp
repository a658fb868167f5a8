// The card shop end to end, in the game executable against the test's own tuvex-server and
// signed in: a stored career entered by CONTINUE opens the Shop from the calendar, refreshes the
// daily offer for a token, buys a daily card through its confirmation and reveal and an early-
// access card on the Exclusive tab, meets the cash pop-up when short, and after a restart finds
// the same offer with its SOLD mark, while the server's record holds the shop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/util/Helper.h"
#include "support/played_month.h"
#include "support/pixels.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* SHOP = "Canvas/SafeArea/Shop/";
constexpr int32_t CASH = 2000000;

class CardShopEndToEndTest : public PlayedMonthFixture {
 protected:
  CardShopEndToEndTest() : PlayedMonthFixture("G:5757", "57") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  struct Purse {
    int32_t cash = 0, tokens = 0;
    bool owns = false;
  };
  Purse Read(int32_t card) {
    Purse purse;
    ChangeStoredCareer(Store(), [&](PlayerController& player) {
      purse.cash = player.Cash();
      purse.tokens = player.Tokens();
      purse.owns = card != 0 && player.IsOwned(card);
    });
    return purse;
  }
  int32_t Price(int32_t card) {
    int32_t price = 0;
    ChangeStoredCareer(Store(), [&](PlayerController&) {
      if (auto found = DataLoader::Instance().GetCard(card)) price = found->cashCost;
    });
    return price;
  }
  static std::string OpenShop() {
    return Continue(false) + "tap " + std::string(CALENDAR) + "Shop\nframes 2\nassert-screen Shop\nadvance 1\n";
  }
  static int32_t Id(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto it = store.find(key);
    return it == store.end() ? -1 : std::atoi(it->second.c_str());
  }
};

TEST_F(CardShopEndToEndTest, CardsAreBoughtRevealedAndKeptAcrossARestart) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  ChangeStoredCareer(Store(), [](PlayerController& player) {
    player.SetCash(CASH);
    player.SetTokens(3);
  });
  const std::string s = SHOP;
  const std::string daily = s + "DailyPanel/";
  const std::string refreshAndLook = OpenShop() + "screenshot " + Shot("shop_daily") + "\n" +
                                     "tap " + daily + "Refresh\nframes 1\nassert-active " + s + "DailyRefresh\n" +
                                     "screenshot " + Shot("shop_refresh_confirm") + "\n" +
                                     "tap " + s + "DailyRefresh/Box/Yes\nadvance 1\n"
                                     "dump-store Store\ndump-store Shop\n";
  const std::string refreshed = RunGame(refreshAndLook, "refresh");
  ASSERT_FALSE(refreshed.empty());
  const auto offer = DumpedStore(refreshed);
  const int32_t bought = Id(offer, "StoreIDs1");
  ASSERT_GT(bought, 0) << "slot 1 offers a card";
  const Purse before = Read(bought);
  EXPECT_EQ(before.tokens, 2) << "the refresh took a token";
  EXPECT_FALSE(before.owns);
  const int32_t price = Price(bought);

  const std::string buy = OpenShop() + "tap " + daily + "Slot1/Buy\nframes 1\nassert-active " + s + "CardBuy\n" +
                          "screenshot " + Shot("shop_confirm") + "\n" +
                          "tap " + s + "CardBuy/Box/Yes\nadvance 1.6\nscreenshot " + Shot("shop_reveal") + "\n" +
                          "advance 4\nassert-text " + daily + "Slot1/Buy/Label <color=#B2B2B2>SOLD!</color>\n" +
                          "tap " + s + "Exclusive\nadvance 1\nassert-active " + s + "ExclusivePanel\n" +
                          "screenshot " + Shot("shop_exclusive") + "\n" +
                          "tap " + s + "ExclusivePanel/Slot2/Buy\nframes 1\nassert-active " + s + "ExclusiveCardBuy\n" +
                          "tap " + s + "ExclusiveCardBuy/Box/Yes\nadvance 6\n"
                          "dump-store Store\ndump-store Shop\nwait-until net-idle 20\n";
  const std::string boughtRun = RunGame(buy, "buy");
  ASSERT_FALSE(boughtRun.empty());
  const auto after = DumpedStore(boughtRun);
  const int32_t exclusive = Id(after, "StoreExclusiveIDs2");
  const Purse paid = Read(bought);
  EXPECT_TRUE(paid.owns) << "the daily card is in the collection";
  EXPECT_TRUE(Read(exclusive).owns) << "the early-access card " << exclusive << " too";
  EXPECT_EQ(paid.cash, before.cash - price - Price(exclusive));

  // Short of cash: the cash pop-up on the early-access shelf, nothing bought. (The new career's
  // daily shelf offers only its first card, now sold.)
  int unsold = -1;
  for (int i = 0; i < 2 && unsold < 0; ++i)
    if (Id(after, "StoreExclusiveIDs" + std::to_string(i)) > 0) unsold = i;
  ASSERT_GE(unsold, 0) << "the early-access shelf offers a second card";
  const int32_t other = Id(after, "StoreExclusiveIDs" + std::to_string(unsold));
  ChangeStoredCareer(Store(), [](PlayerController& player) { player.SetCash(0); });
  const std::string shortRun = OpenShop() + "tap " + s + "Exclusive\nadvance 1\ntap " + s + "ExclusivePanel/Slot" +
                               std::to_string(unsold) + "/Buy\nframes 1\n" + "tap " + s +
                               "ExclusiveCardBuy/Box/Yes\nadvance 1\n"
                               "assert-text-contains Canvas/SafeArea/PopUp/Box/Message Game Cash\n"
                               "screenshot " +
                               Shot("shop_no_cash") + "\n";
  ASSERT_FALSE(RunGame(shortRun, "short").empty());
  EXPECT_FALSE(Read(other).owns);

  // A restart: the same offer, still sold.
  const std::string again = RunGame(OpenShop() + "assert-text " + daily + "Slot1/Buy/Label <color=#B2B2B2>SOLD!</color>\n" +
                                        "dump-store Store\ndump-store Shop\n",
                                    "again");
  ASSERT_FALSE(again.empty());
  const auto kept = DumpedStore(again);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Id(kept, "StoreIDs" + std::to_string(i)), Id(after, "StoreIDs" + std::to_string(i))) << i;
  EXPECT_EQ(kept.at("ShopTimer"), after.at("ShopTimer"));
  // The server's record of the shop: the timer and the slot ids.
  EXPECT_EQ(Helper::Decrypt(StoredField("ShopTimer")), after.at("ShopTimer"));
  EXPECT_NE(Helper::Decrypt(StoredField("StoreIDs")).find(std::to_string(bought)), std::string::npos);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name :
       {"shop_daily", "shop_refresh_confirm", "shop_confirm", "shop_reveal", "shop_exclusive", "shop_no_cash"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
