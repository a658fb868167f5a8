// Trading with a rival in the main scene: the hiring list's offers (prices, interest, declines
// with the seeded generator, a champion's regeneration, a confirm tapped twice), the ship-out
// list's roster floor and Power's ceiling, the lines' offer buttons and the stored declines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "roster/RivalTrade.h"
#include "roster/RosterScreens.h"
#include "roster/UIRLine.h"
#include "roster/UIRosterList.h"
#include "roster/UIRosterSellList.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using Status = WrestlerBaseCard::Status;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

class TradingListsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(ShellCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    player->SetIsNewDraft(true);
    player->Fed1DraftCards().clear();
    RivalWorld::Instance() = RivalWorld{};
    RivalWorld::Instance().currentFed = 1;
    platform::SeedRandom(61);
  }
  void TearDown() override {
    RivalWorld::Instance() = RivalWorld{};
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override { RosterScreens::Register(s.Screens()); }

  // A catalogue wrestler of his own character, owned by the player; `push` sets his rank.
  std::shared_ptr<WrestlerBaseCard> Owned(int32_t id, bool male, Status status, int32_t push = 0) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->characterNumber = id;
    card->gender = male;
    card->characterWeight = 230;
    card->characterStatus = status;
    card->currentCharacterStatus = status;
    card->stats.Push = push;
    card->name = "Trader " + std::to_string(id);
    card->faction = "0";
    DataLoader::Instance().wrestlers.Add(id, card);
    DataLoader::Instance().gimmicks.Add(id, {id});
    auto mine = std::make_shared<WrestlerBaseCard>(*card);
    player->AddCard(mine, true);
    return mine;
  }
  // An owned wrestler standing in rival 1's draft set, as a ship-out or the draft left him.
  std::shared_ptr<WrestlerBaseCard> Drafted(int32_t id, Status status, int32_t push = 0) {
    auto card = Owned(id, true, status, push);
    player->Fed1DraftCards().insert(id);
    return card;
  }
  template <class S>
  S* Open(ScreenType type) {
    controller->Open(type);
    Frames(2);
    return controller->GetScreen(type)->GetComponent<S>();
  }
  static std::string Text(const platform::Ref<platform::UILabel>& label) { return label.Get() ? label->Text() : ""; }
};

TEST_F(TradingListsTest, ADeclinedOfferDoublesThePriceAndTheSecondOfferAlwaysSucceeds) {
  // Rank 64 leaves an interest of 1%: the seeded draw declines the first offer.
  Drafted(7001, Status::Opener, 63);
  player->SetPower(5);
  auto* hire = Open<UIRosterList>(ScreenType::RosterList);
  hire->OnHire(7001);
  EXPECT_EQ(hire->hirePrice, 1);
  EXPECT_EQ(Text(hire->interest), "1% interest in joining             .\n\nOffer Contract?");
  EXPECT_EQ(Text(hire->notes),
            "Note: If Trader 7001 declines,\nthe asking price will double.\n\nPrices reset to default after claiming "
            "your monthly Power earnings.");
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 5) << "a decline costs nothing";
  EXPECT_TRUE(player->Fed1DraftCards().count(7001));
  EXPECT_TRUE(RivalTrade::LoadDeclined(1).at(7001));
  hire->OnHire(7001);
  EXPECT_EQ(hire->hirePrice, 2);
  EXPECT_EQ(Text(hire->interest), "100% interest in joining             .\n\nOffer Contract?");
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 3);
  EXPECT_FALSE(player->Fed1DraftCards().count(7001));
  EXPECT_FALSE(RivalTrade::LoadDeclined(1).count(7001)) << "a hire forgets the decline";
  // The confirm tapped again pays nothing more.
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 3);
}

TEST_F(TradingListsTest, ADeclinedMainEventerAsksSixPowerAndNeverDeclinesAgain) {
  Drafted(7002, Status::Main_Eventer, 62);
  RivalTrade::SaveDeclined(1, {{7002, true}});
  player->SetPower(6);
  auto* hire = Open<UIRosterList>(ScreenType::RosterList);
  hire->OnHire(7002);
  EXPECT_EQ(hire->hirePrice, 6);
  EXPECT_EQ(Text(hire->interest), "100% interest in joining             .\n\nOffer Contract?");
  EXPECT_FLOAT_EQ(hire->bar->FillAmount(), 1.0f);
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 0);
  EXPECT_FALSE(player->Fed1DraftCards().count(7002));
}

TEST_F(TradingListsTest, TooLittlePowerHiresNobody) {
  Drafted(7003, Status::Legendary);
  player->SetPower(2);
  auto* hire = Open<UIRosterList>(ScreenType::RosterList);
  hire->OnHire(7003);
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 2);
  EXPECT_TRUE(player->Fed1DraftCards().count(7003));
}

TEST_F(TradingListsTest, HiringARivalChampionRegeneratesTheRival) {
  Drafted(7004, Status::Midcard);
  RivalWorld::Instance().otherFeds[0].champs[4] = {7004, false};
  RivalWorld::Instance().isFedGenerated = true;
  player->SetPower(7);
  auto* hire = Open<UIRosterList>(ScreenType::RosterList);
  hire->OnHire(7004);
  EXPECT_EQ(hire->hirePrice, 6);
  EXPECT_EQ(Text(hire->notes), "Current Champions will only join your fed for maximum payment.");
  EXPECT_TRUE(hire->belt->GetGameObject()->ActiveSelf());
  hire->FinishHire();
  EXPECT_EQ(player->Power(), 1);
  EXPECT_FALSE(RivalWorld::Instance().isFedGenerated);
}

TEST_F(TradingListsTest, TheHiringListHoldsTheDraftedTheRivalsCharactersAndTheTwentyFillers) {
  Drafted(7005, Status::Midcard);
  auto* hire = Open<UIRosterList>(ScreenType::RosterList);
  ASSERT_EQ(hire->notOwned.size(), 21u);
  EXPECT_EQ(hire->notOwned.front()->id, 7005);
  for (std::size_t i = 1; i < hire->notOwned.size(); ++i)
    EXPECT_EQ(hire->notOwned[i]->id, DataLoader::NONAME_ID + static_cast<int32_t>(i) - 1);
}

TEST_F(TradingListsTest, AStoredDeclineMapThatDoesNotDecodeIsEmpty) {
  Store().SetString("Fed2FailCards", "not a stored map");
  EXPECT_TRUE(RivalTrade::LoadDeclined(2).empty());
  RivalTrade::SaveDeclined(2, {{5, true}, {6, false}});
  EXPECT_EQ(RivalTrade::LoadDeclined(2), (RivalTrade::Declined{{5, true}, {6, false}}));
}

TEST_F(TradingListsTest, ShippingOutPaysByStatusAndPowerStopsAtTen) {
  struct Case {
    Status status;
    int32_t power;
    int32_t after;
  };
  const std::vector<Case> cases{{Status::Legendary, 9, 10}, {Status::Opener, 3, 4}, {Status::Upper_Midcard, 0, 2}};
  int32_t id = 7100;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    auto* sell = Open<UIRosterSellList>(ScreenType::RosterSellList);
    sell->owned.clear();
    for (int32_t i = 0; i < 17; ++i) sell->owned.push_back(Owned(++id, true, Status::Midcard));
    const auto shipped = Owned(++id, true, c.status);
    sell->owned.push_back(shipped);
    player->SetPower(c.power);
    sell->OnHire(shipped->id);
    ASSERT_TRUE(sell->offer->ActiveSelf());
    EXPECT_EQ(Text(sell->wrestlername), "Are you sure you want to ship out " + shipped->name + " to");
    sell->FinishSell();
    EXPECT_EQ(player->Power(), c.after);
    EXPECT_TRUE(player->Fed1DraftCards().count(shipped->id));
    // The line is gone and a second confirm ships nobody else.
    sell->FinishSell();
    EXPECT_EQ(player->Power(), c.after);
    controller->OpenPrevious();
    Frames(2);
  }
}

TEST_F(TradingListsTest, TheFederationKeepsSixteenActiveMenAndSevenActiveLadies) {
  struct Case {
    int32_t men;
    int32_t ladies;
    bool shipMan;
    bool allowed;
  };
  const std::vector<Case> cases{{17, 8, true, true}, {16, 8, true, false}, {17, 8, false, true}, {17, 7, false, false}};
  int32_t id = 7200;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.men) + " men, " + std::to_string(c.ladies) + " ladies");
    auto* sell = Open<UIRosterSellList>(ScreenType::RosterSellList);
    sell->owned.clear();
    for (int32_t i = 0; i < c.men; ++i) sell->owned.push_back(Owned(++id, true, Status::Opener));
    for (int32_t i = 0; i < c.ladies; ++i) sell->owned.push_back(Owned(++id, false, Status::Opener));
    const int32_t shipped = c.shipMan ? sell->owned.front()->id : sell->owned.back()->id;
    sell->OnHire(shipped);
    EXPECT_EQ(sell->offer->ActiveSelf(), c.allowed);
    EXPECT_EQ(sell->hireID == shipped, c.allowed);
    controller->OpenPrevious();
    Frames(2);
  }
}

TEST_F(TradingListsTest, AListedLinesButtonOpensTheOfferPanel) {
  for (int32_t i = 0; i < 17; ++i) Owned(7400 + i, true, Status::Midcard);
  for (int32_t i = 0; i < 8; ++i) Owned(7450 + i, false, Status::Midcard);
  auto* sell = Open<UIRosterSellList>(ScreenType::RosterSellList);
  Frames(2);
  const auto cells = sell->scroller->ActiveCells();
  ASSERT_FALSE(cells.empty());
  auto* line = dynamic_cast<UIRLine*>(cells.front());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetGameObject()->Name(), "Cell 0");
  ASSERT_TRUE(line->action->GetGameObject()->ActiveInHierarchy());
  line->action->Click();
  EXPECT_TRUE(sell->offer->ActiveSelf()) << "the copied line wired its own button";
  EXPECT_EQ(sell->hireID, line->Id);
}

TEST_F(TradingListsTest, AWrestlerOnLoanHasNoOfferButton) {
  const auto loaned = Owned(7300, true, Status::Midcard);
  const auto free = Owned(7301, true, Status::Midcard);
  player->Fed1RosterCards()[0] = PlayerController::Roster{7300, 7300, 48, 100, 0, 0, 0, 20};
  player->HashRosterCards();
  auto* sell = Open<UIRosterSellList>(ScreenType::RosterSellList);
  UIRLine* line = sell->line.Get();
  ASSERT_NE(line, nullptr);
  line->Fill(0, *loaned, 8, false);
  EXPECT_FALSE(line->action->GetGameObject()->ActiveSelf());
  line->Fill(1, *free, 8, false);
  EXPECT_TRUE(line->action->GetGameObject()->ActiveSelf());
  EXPECT_EQ(line->offer->Text(), "Ship Out");
  EXPECT_NEAR(line->interest->FillAmount(), 2.0f / 6, 1e-6);
  line->Fill(1, *free, 8, true);
  EXPECT_NEAR(line->interest->FillAmount(), 4.0f / 6, 1e-6) << "a declined price is doubled";
  // A filler is listed in dark grey with no offer button.
  const auto filler = std::dynamic_pointer_cast<WrestlerBaseCard>(DataLoader::Instance().GetCard(DataLoader::NONAME_ID));
  ASSERT_NE(filler, nullptr);
  line->Fill(2, *filler, 8, false);
  EXPECT_FALSE(line->action->GetGameObject()->ActiveSelf());
  EXPECT_EQ(line->cardname->GetColor(), UIRLine::dgray);
}

}  // namespace
}  // namespace tuvex::test
