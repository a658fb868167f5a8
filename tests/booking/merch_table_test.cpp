// The merch table: its spots and bought extensions per brand, the extension labels, the paid
// autofill and the free refill after it, buying an extension, and a wrestler's merch leaving with
// him.
#include <gtest/gtest.h>

#include <string>

#include "booking/BookingScreens.h"
#include "booking/UIMerchTable.h"
#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/show/BoughtExtraKeys.h"
#include "platform/system/KeyValueStore.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

// The fixture gives each test a started player, at least one show and a current week, and takes
// the table component from the registered screen. The tests then set cash and cards and call Clear
// and SetData before they read the table, so its spots match what the player holds at that moment.
class MerchTableTest : public ShellTest {
 protected:
  // The base SetUp comes first because it provides the controller and player used here. A missing
  // table fails the ASSERT, and gtest then skips the test body, so the tests use the pointer
  // without checking it again.
  void SetUp() override {
    ShellTest::SetUp();
    player->Start();
    player->Init();
    table = controller->GetScreen(ScreenType::MerchTable)->GetComponent<UIMerchTable>();
    ASSERT_NE(table, nullptr);
    auto& shows = player->MyShows();
    if (shows.empty()) shows.push_back(std::make_shared<Show>());
    UIShowSetupWeek();
  }
  // The week is static and would outlive the fixture, so it is reset before the next test.
  void TearDown() override {
    UIShowSetup::week.reset();
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override { BookingScreens::Register(s.Screens()); }
  void UIShowSetupWeek() { UIShowSetup::week = Week(0, 0); }
  // Returns the card looked up in the player's collection, not the object built here, so the tests
  // work with what the player really holds. A maxOut above 0 ties the merch to a wrestler's
  // gimmick; 0 leaves it free.
  std::shared_ptr<FlavorBaseCard> OwnMerch(int32_t id, int32_t cash, int32_t maxOut = 0) {
    auto merch = std::make_shared<FlavorBaseCard>();
    merch->id = id;
    merch->cardType = CardType::MERCH;
    merch->name = "Merch " + std::to_string(id);
    merch->merchCash = {cash};
    merch->unlockRequirements.MaxOut = maxOut;
    player->AddCard(merch, true);
    return std::dynamic_pointer_cast<FlavorBaseCard>(player->GetCard(id));
  }
  // Writes the sold flag straight into the store under the brand's key, so no cash is charged and
  // an open table learns of it only on its next update. n counts from 0.
  void Buy(int32_t n) {
    platform::KeyValueStore::Instance().SetBool(BoughtExtraKeys::MerchTable(player->SecondFedKey(), n), true);
  }

  UIMerchTable* table = nullptr;
};

TEST_F(MerchTableTest, ANewBrandHasFiveSpotsAndEachBoughtExtensionAddsFive) {
  EXPECT_EQ(UIMerchTable::SpotCount(), 5);
  // Extensions 0 and 2 are sold and 1 is skipped: the count follows how many were bought, not the
  // highest one. 5 + 2 * 5 = 15, so index 14 is the last row shown.
  Buy(0);
  Buy(2);
  EXPECT_EQ(UIMerchTable::SpotCount(), 15);
  table->Clear();
  table->SetData();
  EXPECT_EQ(table->Cards().size(), 15U);
  EXPECT_TRUE(table->spots[14].rowShown);
  EXPECT_FALSE(table->spots[15].rowShown);
}

TEST_F(MerchTableTest, ExtensionLabelsShowTheirPriceUntilSold) {
  const char* prices[] = {"100", "200", "300", "400"};
  for (int32_t n = 0; n < 4; ++n)
    EXPECT_EQ(UIMerchTable::ExtensionLabel(n, false),
              std::string("+5 Merch Spots\n<size=20><color=#FF606C>$ ") + prices[n] + "k</color></size>");
  EXPECT_EQ(UIMerchTable::ExtensionLabel(1, true), "+5 Merch Spots\n<size=20><color=#60FFA9>Sold</color></size>");
  Buy(1);
  table->UpdateMerch();
  EXPECT_FALSE(table->extensionInteractable[1]);
  EXPECT_TRUE(table->extensionInteractable[0]);
  EXPECT_EQ(table->extensionLabels[1], UIMerchTable::ExtensionLabel(1, true));
}

TEST_F(MerchTableTest, TheAutofillLaysTheBestPayingMerchAndIsFreeTheSecondTime) {
  player->SetCash(1000);
  OwnMerch(9101, 300);
  OwnMerch(9102, 900);
  OwnMerch(9103, 500);
  table->Clear();
  table->SetData();
  table->Autofill();
  const auto show = player->CurrentShow();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(player->Cash(), 900);
  EXPECT_TRUE(show->autofillmerch);
  EXPECT_EQ(table->MerchCount(), 3);
  int32_t sum = 0;
  // The total is added up from the cards' own MerchCash, so the check holds the order and the sum
  // without fixing what each card pays.
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_NE(table->Cards()[i], nullptr) << i;
    sum += table->Cards()[i]->MerchCash();
    if (i > 0) EXPECT_GE(table->Cards()[i - 1]->MerchCash(), table->Cards()[i]->MerchCash()) << "highest first";
  }
  EXPECT_EQ(show->merchEarnings, sum);
  EXPECT_EQ(table->autofillName, "Refill");
  EXPECT_EQ(table->autofillPrice, "Free!");
  table->Autofill();
  EXPECT_EQ(player->Cash(), 900) << "the refill is free";
}

TEST_F(MerchTableTest, WithoutTheCashNeitherTheAutofillNorAnExtensionChangesAnything) {
  // One short of the 100 that the first autofill charges.
  player->SetCash(99);
  OwnMerch(9101, 300);
  table->Clear();
  table->SetData();
  table->Autofill();
  EXPECT_EQ(player->Cash(), 99);
  EXPECT_FALSE(player->CurrentShow()->autofillmerch);
  EXPECT_EQ(table->MerchCount(), 0);
  // BuySegment takes the price, and 100000 is that of extension 0.
  table->BuySegment(100000);
  EXPECT_FALSE(UIMerchTable::ExtensionBought(0));
}

TEST_F(MerchTableTest, BuyingAnExtensionChargesItsOwnPriceAndGrowsTheTable) {
  player->SetCash(500000);
  table->Clear();
  table->SetData();
  controller->Open(ScreenType::MerchTable);
  Frames(1);
  // TryToBuySegment counts from 1, so 2 means extension 1 at 200k. It only asks; the purchase
  // happens when Yes is tapped.
  table->TryToBuySegment(2);
  ASSERT_EQ(Run("tap Canvas/SafeArea/MerchTable/VerifyTextCash(Clone)/Box/Yes\nframes 1\n"), 0) << output.str();
  EXPECT_TRUE(UIMerchTable::ExtensionBought(1));
  EXPECT_FALSE(UIMerchTable::ExtensionBought(0));
  EXPECT_EQ(player->Cash(), 500000 - 200000);
  EXPECT_EQ(table->Cards().size(), 10U);
  EXPECT_FALSE(table->extensionInteractable[1]);
}

TEST_F(MerchTableTest, AWrestlersMerchSellsOnlyWhileHeIsBookedAndLeavesWithHim) {
  const DataLoader& loader = DataLoader::Instance();
  int32_t character = -1;
  int32_t gimmick = 0;
  // Any character with a gimmick will do, so the first one found serves and no id is fixed here.
  for (const auto& [number, list] : loader.gimmicks)
    if (!list.empty()) {
      character = number;
      gimmick = list.front();
      break;
    }
  ASSERT_GT(gimmick, 0) << "the catalogue names a wrestler's gimmicks";
  OwnMerch(9201, 400, gimmick);
  table->Clear();
  table->SetData();
  ASSERT_NE(table->selector.Get(), nullptr);
  EXPECT_TRUE(table->selector->cards.empty()) << "the wrestler is not booked";
  auto w = std::make_shared<WrestlerBaseCard>();
  w->id = 9301;
  w->cardType = CardType::WRESTLER;
  // The merch finds its wrestler through the character number; the card id 9301 plays no part.
  w->characterNumber = character;
  Segment seg;
  seg.cards = {nullptr, w};
  player->CurrentShow()->segments.push_back(seg);
  table->SetData();
  ASSERT_EQ(table->selector->cards.size(), 1U);
  table->UpdateMerch(0, table->selector->cards[0]);
  table->MerchEarnings();
  EXPECT_EQ(table->MerchCount(), 1);
  // Set by hand so that an unchanged 400 after clearID proves that removing the merch does not
  // recount.
  player->CurrentShow()->merchEarnings = 400;
  UIMerchTableSeam::clearID.Call(character);
  EXPECT_EQ(table->Cards()[0], nullptr);
  EXPECT_EQ(table->MerchCount(), 0);
  EXPECT_EQ(player->CurrentShow()->merchEarnings, 400) << "earnings wait for the recount";
  UIMerchTableSeam::merchEarnings.Call();
  EXPECT_EQ(player->CurrentShow()->merchEarnings, 0);
}

}  // namespace
}  // namespace tuvex::test
