// The Shop screen: its two tabs, the daily slots drawn from the stored offer, and a purchase
// through the slot's button and the dialog, with the reveal played to its end on the game clock.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "data/seams/UIShopSeam.h"
#include "platform/engine/Time.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shops/ShopScreens.h"
#include "shops/UICardBuy.h"
#include "shops/UIShopScreen.h"
#include "shops/UIShopTimer.h"

namespace tuvex::test {
namespace {

// The Shop screen is opened through the controller in a running scene, and a few frames are run
// before its parts are read. Taps go to tab and slot buttons, a purchase goes on through the
// dialog, and results are read from labels, active flags, the player and the key-value store. Time
// moves only with the frames run here, thirty to the second, so countdowns and the reveal can be
// checked at exact moments.
class ShopScreenTest : public CardShopTest {
 protected:
  void BeforeScene(MainScene& s) override { ShopScreens::Register(s.Screens()); }
  // The cast gives null when no screen of this type is registered.
  UIShopScreen* Screen() const { return dynamic_cast<UIShopScreen*>(controller->GetScreen(ScreenType::Shop)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame();
  }
};

TEST_F(ShopScreenTest, TheTabsSwitchPanelsAndTheDailySlotsShowTheOffer) {
  controller->Open(ScreenType::Shop);
  Frames(5);
  UIShopScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  UIShop* daily = screen->daily.Get();
  ASSERT_NE(daily, nullptr);
  // The count is asserted because the slots are read by index below.
  ASSERT_EQ(daily->viewCards.size(), 9u);
  EXPECT_TRUE(screen->panels[0]->ActiveSelf());
  EXPECT_FALSE(screen->panels[1]->ActiveSelf());
  CardViewShop* first = daily->viewCards[1].Get();
  ASSERT_NE(first->cardViewer.Get(), nullptr) << "the first shop card, in slot 1";
  EXPECT_EQ(first->card->id, 34);
  EXPECT_EQ(first->price->Text(), "$ 2.5k");
  EXPECT_EQ(daily->viewCards[0]->cardViewer.Get(), nullptr) << "a placeholder draws nothing";
  EXPECT_FALSE(daily->viewCards[0]->button->GetGameObject()->ActiveSelf());
  EXPECT_EQ(daily->header->Text(), "Daily");
  EXPECT_EQ(daily->refreshTimer->Text(), "08:00:00");
  screen->tabs[1]->Click();
  // The switch is checked some frames after the tap, not at once.
  Frames(3);
  EXPECT_TRUE(screen->panels[1]->ActiveSelf());
  EXPECT_EQ(screen->exclusive->header->Text(), "Exclusive");
}

TEST_F(ShopScreenTest, TheShowcaseAndXFactorTabsCountDownToTheirShopsRotations) {
  // The timer lies 3 hours, 50 minutes and 5 seconds after the test's eight o'clock. Three frames
  // are a tenth of a second, so the label still shows the full 03:50:05.
  Store().SetInt("PremiumTimer", static_cast<int32_t>(EIGHT_AM + 3 * 3600 + 50 * 60 + 5));
  Store().SetInt("XFactorTimer", static_cast<int32_t>(EIGHT_AM + 30 * 60));
  controller->Open(ScreenType::Shop);
  Frames(3);
  UIShopScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  const struct {
    UIShopScreen::Tab tab;
    const char* key;
    const char* shown;
  } cases[] = {{UIShopScreen::Tab::Showcase, "PremiumTimer", "03:50:05"},
               {UIShopScreen::Tab::XFactor, "XFactorTimer", "00:30:00"}};
  for (const auto& c : cases) {
    // A tab's enum value is also its index in the tab list, so the two must keep the same order.
    auto* timer = screen->tabs[static_cast<std::size_t>(c.tab)]->GetGameObject()->GetComponent<UIShopTimer>();
    ASSERT_NE(timer, nullptr) << c.key;
    EXPECT_EQ(timer->key, c.key);
    ASSERT_NE(timer->refreshTimer.Get(), nullptr);
    EXPECT_EQ(timer->refreshTimer->Text(), c.shown) << "shown from the daily tab";
  }
  for (const auto tab : {UIShopScreen::Tab::Daily, UIShopScreen::Tab::Exclusive})
    EXPECT_EQ(screen->tabs[static_cast<std::size_t>(tab)]->GetGameObject()->GetComponent<UIShopTimer>(), nullptr);
  // A second later, with the stored timers unmoved.
  for (int i = 0; i < 30; ++i) engine->RunFrame();
  EXPECT_EQ(screen->tabs[2]->GetGameObject()->GetComponent<UIShopTimer>()->refreshTimer->Text(), "03:50:04");
  // The countdown only reads the stored time; if it wrote to it, the shop would lose the moment of
  // its next rotation.
  EXPECT_EQ(Store().GetInt("XFactorTimer", 0), static_cast<int32_t>(EIGHT_AM + 30 * 60));
  // A rotation stored while the countdown stands at zero is taken up at once.
  auto* showcase = screen->tabs[2]->GetGameObject()->GetComponent<UIShopTimer>();
  Store().SetInt("PremiumTimer", 0);
  // Switching the tab off and on makes its timer read the store again and drop the time it was
  // counting to.
  screen->tabs[2]->GetGameObject()->SetActive(false);
  screen->tabs[2]->GetGameObject()->SetActive(true);
  engine->RunFrame();
  EXPECT_EQ(showcase->refreshTimer->Text(), "00:00:00");
  // This time the tab isn't switched, so the timer has to notice the new value by itself; two
  // hours ahead it shows 02:00:00 one frame later.
  Store().SetInt("PremiumTimer", static_cast<int32_t>(Shop::ServerNow() + 2 * 3600));
  engine->RunFrame();
  EXPECT_EQ(showcase->refreshTimer->Text(), "02:00:00");
}

TEST_F(ShopScreenTest, ABoughtCardIsPaidAtOnceAndTheRevealEndsGreyWithTheClockAtOne) {
  player->SetCash(10000);
  controller->Open(ScreenType::Shop);
  Frames(5);
  UIShop* daily = Screen()->daily.Get();
  daily->viewCards[1]->button->Click();
  UICardBuy* dialog = daily->cardBuy.Get();
  ASSERT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog->cashAmount->Text(), "$ 2.5k");
  // No frame runs between this call and the checks below it, so the payment, the ownership and the
  // sold mark must all be done before the reveal first waits. The price of 2500 leaves 7500 of the
  // 10000.
  dialog->BuyCard();
  EXPECT_EQ(player->Cash(), 7500) << "paid before the reveal's first wait";
  EXPECT_TRUE(player->IsOwned(34));
  EXPECT_EQ(daily->viewCards[1]->price->Text(), "<color=#B2B2B2>SOLD!</color>");
  EXPECT_TRUE(daily->isRevealing);
  EXPECT_TRUE(controller->cardFade->GetGameObject()->ActiveSelf());
  // Six seconds of frames let the whole reveal play out.
  Frames(30 * 6);
  EXPECT_FALSE(daily->isRevealing);
  EXPECT_FALSE(controller->cardFade->GetGameObject()->ActiveSelf());
  // The time scale belongs to the whole game, so a reveal that left it changed would alter the
  // speed of everything after it.
  EXPECT_DOUBLE_EQ(platform::TimeScale(), 1.0);
  auto* image = daily->viewCards[1]->cardViewer->GetGameObject()->GetComponentInChildren<platform::UIImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Material(), platform::MaterialKind::GRAYSCALE);
}


// The tutorial's end asks the daily shop for a fresh offer: its stock is drawn again and the
// glitter moves from the daily tab to the other three.
TEST_F(ShopScreenTest, TheTutorialsEndRestocksTheDailyShop) {
  controller->Open(ScreenType::Shop);
  Frames(5);
  UIShop* daily = Screen()->daily.Get();
  ASSERT_NE(daily, nullptr);
  // The first three effects are read by index below.
  ASSERT_GE(daily->particles.size(), 3u);
  // With every effect on and the stock emptied, the restock has to show itself: the first effect
  // must go out, the next two must be lit, and cards must be back.
  for (auto& effect : daily->particles) effect->SetActive(true);
  daily->storeCards.clear();
  // The results are read with no frame in between, so the shop has to answer the call at once.
  UIShopSeam::tutorialRestock.Call();
  EXPECT_FALSE(daily->storeCards.empty());
  EXPECT_FALSE(daily->particles[0]->ActiveSelf());
  EXPECT_TRUE(daily->particles[1]->ActiveSelf());
  EXPECT_TRUE(daily->particles[2]->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
