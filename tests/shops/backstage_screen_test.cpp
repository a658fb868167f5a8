// The Backstage screen: its tabs, and the wrestler card's hand-over that opens it on a tab with
// the wrestler in the middle.
#include <gtest/gtest.h>

#include "data/session/CardHandOver.h"
#include "data/session/GameEvents.h"
#include "shops/ShopScreens.h"
#include "shops/UIBackstage.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// Opens the Backstage screen through the controller, after registering the shop screens on the
// scene. Each test prepares the owned wrestlers, opens the screen, runs some frames and then reads
// the panel and the shop behind the chosen tab. The hand-over must be filled in before Open,
// because the screen takes its tab and wrestler from it.
class BackstageScreenTest : public ShopsTest {
 protected:
  void BeforeScene(MainScene& s) override { ShopScreens::Register(s.Screens()); }
  // The cast gives null if the controller has no such screen, so the tests assert on the result
  // before using it.
  UIBackstage* Screen() const { return dynamic_cast<UIBackstage*>(controller->GetScreen(ScreenType::Backstage)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame();
  }
};

TEST_F(BackstageScreenTest, TheHandOverOpensItsTabWithTheWrestlerInTheMiddle) {
  for (int32_t id : {100, 7, 8}) Own(id);
  auto cy = Owned(8);
  cy->injured = true;
  cy->injureDuration = 3;
  Owned(7)->injured = true;
  Owned(7)->injureDuration = 2;
  // Wrestler 100 is healthy, so the injured list holds two cards, and the id handed over decides
  // which is selected.
  CardHandOver::Instance().backstageTab = "Injured";
  CardHandOver::Instance().backstageWrestler = 8;
  controller->Open(ScreenType::Backstage);
  Frames(10);
  UIBackstage* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->tab, UIBackstage::Tab::Injured);
  EXPECT_TRUE(screen->panels[2]->ActiveSelf());
  EXPECT_EQ(screen->panels[2]->Name(), "InjuredPanel");
  EXPECT_FALSE(screen->panels[1]->ActiveSelf());
  UIShopInjured* shop = screen->injured.Get();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->myViewCards.size(), 2u);
  EXPECT_EQ(shop->myViewCards[static_cast<std::size_t>(shop->selectedIndex)]->id, 8);
  EXPECT_EQ(shop->CashText(), "$ 3k") << "the middle card is Cy, priced";
  EXPECT_TRUE(CardHandOver::Instance().backstageTab.empty()) << "taken once";
}

TEST_F(BackstageScreenTest, TabsSwitchPanelsAndACollectionChangeRepricesTraining) {
  auto ace = Own(100);
  ace->stats.SkillMax = ace->stats.MicMax = ace->stats.PopMax = 10;
  controller->Open(ScreenType::Backstage);
  Frames(3);
  UIBackstage* screen = Screen();
  ASSERT_NE(screen, nullptr);
  screen->tabs[1]->Click();
  Frames(5);
  EXPECT_TRUE(screen->panels[1]->ActiveSelf());
  EXPECT_EQ(screen->panels[1]->Name(), "TrainingPanel");
  UIShopTrain* shop = screen->training.Get();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentId, 100);
  EXPECT_EQ(shop->CashText(), "$ 1k");
  // The event clears currentId within the call itself, and the id returns once frames have run, so
  // the checks stand on both sides of Frames.
  GameEvents::Instance().collectionChanged.Invoke();
  EXPECT_EQ(shop->currentId, 0);
  Frames(2);
  EXPECT_EQ(shop->currentId, 100) << "priced again on the next frame";
}

}  // namespace
}  // namespace tuvex::test
