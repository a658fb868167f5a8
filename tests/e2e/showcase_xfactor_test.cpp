// The showcase and X-Factor tabs end to end, in the game executable against the test's own
// tuvex-server and signed in: a stored career entered by CONTINUE opens the Shop from the
// calendar, finds the showcase's one card with its countdown, buys it through its confirmation,
// and buys an X-Factor card on the X-Factor tab; the store and the collection keep both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/cards/WrestlerBaseCard.h"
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
  ShowcaseXFactorEndToEndTest() : PlayedMonthFixture("G:5959", "59") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }
  static std::string OpenShop() {
    return Continue(false) + "tap " + std::string(CALENDAR) + "Shop\nframes 2\nassert-screen Shop\nadvance 1\n";
  }
  struct Shelf {
    int32_t showcase = 0, xfactor = -1;
    int64_t cash = 0;
    bool ownsShowcase = false, ownsXFactor = false;
    std::string dialog = "ShowcaseCardBuy";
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

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"shop_showcase", "shop_xfactor"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
