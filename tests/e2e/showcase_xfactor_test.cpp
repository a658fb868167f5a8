// The showcase and X-Factor tabs end to end, in the game executable against the test's own
// tuvex-server and signed in: a stored career entered by CONTINUE opens the Shop from the
// calendar, finds the showcase's one card with its countdown, buys it through its confirmation,
// and buys an X-Factor card on the X-Factor tab; the store and the collection keep both. A
// restart shows the showcase's card sold with the same offer and rotation, both tabs counting down
// beside the shops, and the server holds the showcase's card and timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/cards/WrestlerBaseCard.h"
#include "cards/CardViewShop.h"
#include "online/CloudSaveForm.h"
#include "support/played_month.h"
#include "support/pixels.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* SHOP = "Canvas/SafeArea/Shop/";
constexpr int32_t CASH = 2000000;

class ShowcaseXFactorEndToEndTest : public PlayedMonthFixture {
 protected:
  // The shop's countdowns are pictured: the server's clock stands still, so every run shows the same.
  ShowcaseXFactorEndToEndTest() : PlayedMonthFixture("G:5959", "59", "2026-06-01T12:00:00Z") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }
  static std::string OpenShop() {
    return Continue(false) + "tap " + std::string(CALENDAR) + "Shop\nframes 2\nassert-screen Shop\nadvance 1\n";
  }
  struct Shelf {
    int32_t showcase = 0, xfactor = -1;
    int64_t cash = 0;
    bool ownsShowcase = false, ownsXFactor = false;
    std::string dialog = "ShowcaseCardBuy";
    int32_t timer = 0, xfactorTimer = 0;
    std::string rotation, xfactorRotation, xfactorPurchases;
    std::string sentId, sentTimer;  // the showcase as an upload sends it, deciphered
  };
  Shelf Read() {
    Shelf shelf;
    ChangeStoredCareer(Store(), [&](PlayerController& player) {
      platform::KeyValueStore& store = platform::KeyValueStore::Instance();
      shelf.showcase = store.GetInt("PremiumID", 0);
      shelf.xfactor = store.GetInt("XFactorIDs0", -1);
      shelf.cash = player.Cash();
      shelf.ownsShowcase = shelf.showcase > 0 && player.IsOwned(shelf.showcase);
      shelf.ownsXFactor = shelf.xfactor > 0 && player.IsOwned(shelf.xfactor);
      shelf.timer = store.GetInt("PremiumTimer", 0);
      shelf.xfactorTimer = store.GetInt("XFactorTimer", 0);
      shelf.rotation = store.GetString("ShowcaseRotation", "");
      const auto bytes = store.GetBytes("XFactorRotation");
      shelf.xfactorRotation.assign(bytes.begin(), bytes.end());
      const auto bought = store.GetBytes("XFactorPurchases");
      shelf.xfactorPurchases.assign(bought.begin(), bought.end());
      const auto sent = [&player](std::string_view field) {
        const std::string value = CloudSaveForm::Value(player, field).value_or("<none>");
        return Helper::TryDecrypt(value).value_or(value);
      };
      shelf.sentId = sent("SevenIDs");
      shelf.sentTimer = sent("SevenTimer");
      // A fresh career owns no earlier version: the offer is an A version or no wrestler.
      const auto card = DataLoader::Instance().GetCard(shelf.showcase);
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
      if (w && card->cardType == CardType::WRESTLER && !w->IsA()) shelf.dialog = "ShowcaseCardBuyCD";
    });
    return shelf;
  }
};

TEST_F(ShowcaseXFactorEndToEndTest, TheShowcaseCountsDownAndBothTabsSell) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  ChangeStoredCareer(Store(), [](PlayerController& player) {
    player.SetCash(CASH);
    player.SetTokens(3);
  });
  const std::string s = SHOP;
  const std::string look = OpenShop() + "tap " + s + "Showcase\nadvance 1\nassert-active " + s + "ShowcasePanel\n" +
                           "assert-text-contains " + s + "ShowcasePanel/Header Showcase\n" +
                           "screenshot " + Shot("shop_showcase") + "\n" +
                           "tap " + s + "X-Factor\nadvance 1\nassert-active " + s + "X-FactorPanel\n" +
                           "screenshot " + Shot("shop_xfactor") + "\nwait-until net-idle 20\n";
  const std::string looked = RunGame(look, "look");
  ASSERT_FALSE(looked.empty());
  const Shelf before = Read();
  ASSERT_GT(before.showcase, 0) << "the shipped catalogue has showcase cards";
  ASSERT_GE(before.xfactor, 808) << "and X-Factor cards";
  EXPECT_FALSE(before.ownsShowcase);

  const std::string buy = OpenShop() + "tap " + s + "Showcase\nadvance 1\n" + "tap " + s +
                          "ShowcasePanel/Slot0/Buy\nframes 1\nassert-active " + s + before.dialog + "\n" + "tap " + s +
                          before.dialog + "/Box/Yes\nadvance 6\n" + "tap " + s + "X-Factor\nadvance 1\n" + "tap " + s +
                          "X-FactorPanel/Slot0/Buy\nframes 1\nassert-active " + s + "XFactorCardBuy\n" + "tap " + s +
                          "XFactorCardBuy/Box/Yes\nadvance 6\nwait-until net-idle 20\n";
  ASSERT_FALSE(RunGame(buy, "buy").empty());
  const Shelf after = Read();
  EXPECT_EQ(after.showcase, before.showcase) << "buying keeps the offer";
  EXPECT_TRUE(after.ownsShowcase);
  EXPECT_TRUE(after.ownsXFactor);
  EXPECT_LT(after.cash, before.cash);

  // A relaunch: the same offer, shown sold, the tabs' countdowns, and nothing rolled again.
  const std::string relaunch =
      OpenShop() + "assert-text-contains " + s + "Showcase/Countdown :\n" +
      "assert-text-contains " + s + "X-Factor/Countdown :\n" + "tap " + s + "Showcase\nadvance 1\n" +
      "assert-text " + s + "ShowcasePanel/Slot0/Buy/Label " + CardViewShop::SOLD + "\n" +
      "wait-until net-idle 20\n";
  ASSERT_FALSE(RunGame(relaunch, "relaunch").empty());
  const Shelf again = Read();
  EXPECT_EQ(again.showcase, after.showcase);
  EXPECT_EQ(again.timer, after.timer);
  EXPECT_EQ(again.rotation, after.rotation);
  EXPECT_FALSE(again.rotation.empty());
  EXPECT_EQ(again.xfactor, after.xfactor);
  EXPECT_EQ(again.xfactorTimer, after.xfactorTimer);
  EXPECT_EQ(again.xfactorRotation, after.xfactorRotation);
  EXPECT_EQ(again.xfactorPurchases, after.xfactorPurchases);
  EXPECT_TRUE(again.ownsShowcase && again.ownsXFactor);
  const auto stored = [this](const std::string& field) {
    const std::string value = StoredField(field);
    return Helper::TryDecrypt(value).value_or(value);
  };
  EXPECT_EQ(stored("SevenIDs"), again.sentId) << "the server holds the showcase's card";
  EXPECT_EQ(stored("SevenTimer"), again.sentTimer);
  EXPECT_EQ(again.sentId, std::to_string(again.showcase));

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"shop_showcase", "shop_xfactor"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
