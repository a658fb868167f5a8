// The showcase shop: its 12-hour grid, the premium price table and the surcharged B version, the
// roll (later versions behind earlier ones, no second look at the character just offered, every
// card once before repeats), the stored timer and offer it distrusts, and the shop countdown.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"
#include "shops/UIShopSeven.h"
#include "shops/UIShopTimer.h"

namespace tuvex::test {
namespace {

// 2026-12-31 00:00:00 UTC.
constexpr int64_t MIDNIGHT = EIGHT_AM - 8 * 3600;
constexpr int64_t HOUR = 3600;

// The tests call the showcase shop's parts directly: rotation times and prices as static
// functions, the roll over a pool set by hand, then the purchase and Init. A roll depends on the
// pool, the cards owned, the stored id of the last offer and the set of cards already offered, so
// each test sets these before rolling. Random draws are scripted, which makes a roll's outcome
// depend on those rules alone.
class ShowcaseShopTest : public CardShopTest {
 protected:
  void SetUp() override {
    CardShopTest::SetUp();
    shop = Shelved<UIShopSeven>();
  }
  // The pool is replaced, not added to, so a test can change the candidates midway.
  void Pool(std::initializer_list<int32_t> ids) {
    shop->rarityCards.clear();
    for (int32_t id : ids) shop->rarityCards.push_back({"Common", DataLoader::Instance().GetCard(id)});
  }
  // Every card the roll can give now, each draw scripted to another index.
  std::vector<int32_t> Rolls() {
    std::vector<int32_t> ids;
    // A roll notes its card as offered, so each try starts from the same saved rotation and the
    // shop gets it back at the end.
    const auto rotation = shop->storeRotation;
    // Six tries are more than the cards in any pool used here, so each candidate's index comes up.
    for (int pick = 0; pick < 6; ++pick) {
      shop->storeRotation = rotation;
      auto random = Script();
      // The first draw takes the scripted index and further draws give 0.
      random->ints = {pick};
      random->fallback = 0;
      ids.push_back(shop->RollForCard()->id);
    }
    shop->storeRotation = rotation;
    // Several tries may give the same card; sorting puts equal ids side by side, as unique needs,
    // and gives the callers a fixed order.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  }
  UIShopSeven* shop = nullptr;
};

TEST_F(ShowcaseShopTest, TheRotationIsNoonOrMidnightAndFrom2259TheNextNoon) {
  const struct {
    int64_t now, next;
    // The next rotation lies strictly after now, so noon itself leads to midnight. In the last
    // hour or so before midnight that rotation is skipped: 22:58 still gets midnight, 22:59 gets
    // noon of the next day.
    const char* when;
  } cases[] = {{MIDNIGHT + 11 * HOUR + 59 * 60 + 30, MIDNIGHT + 12 * HOUR, "11:59:30"},
               {MIDNIGHT + 12 * HOUR, MIDNIGHT + 24 * HOUR, "12:00:00"},
               {MIDNIGHT + 23 * HOUR + 10 * 60, MIDNIGHT + 36 * HOUR, "23:10:00"},
               {MIDNIGHT + 22 * HOUR + 59 * 60, MIDNIGHT + 36 * HOUR, "22:59:00"},
               {MIDNIGHT + 22 * HOUR + 58 * 60, MIDNIGHT + 24 * HOUR, "22:58:00"},
               {MIDNIGHT + 3 * HOUR, MIDNIGHT + 12 * HOUR, "03:00"},
               {MIDNIGHT + 14 * HOUR + 5, MIDNIGHT + 24 * HOUR, "14:00:05"}};
  for (const auto& c : cases) EXPECT_EQ(UIShopSeven::NextRotation(c.now), c.next) << c.when;
  EXPECT_EQ(Shop::CountdownText(MIDNIGHT + 36 * HOUR - (MIDNIGHT + 23 * HOUR + 10 * 60)), "12:50:00");
}

TEST_F(ShowcaseShopTest, PricesFollowTheVersionAndBaseStatus) {
  // The card is copied because the changes below would otherwise alter the catalogue's own card.
  auto legendaryC = std::make_shared<WrestlerBaseCard>(*Catalogue(350));
  legendaryC->characterStatus = Status::Legendary;
  // An odd amount found nowhere in the price table shows that this price comes from the card.
  legendaryC->cashCost = 4321;
  auto legendaryA = std::make_shared<WrestlerBaseCard>(*Catalogue(100));
  legendaryA->characterStatus = Status::Legendary;
  auto openerD = std::make_shared<WrestlerBaseCard>(*Catalogue(450));
  openerD->characterStatus = Status::Opener;
  const struct {
    std::shared_ptr<BaseCard> card;
    int32_t price;
    const char* what;
  } cases[] = {{Catalogue(100), 150000, "Midcard A"},
               {Catalogue(250), 150000, "Midcard B"},
               {Catalogue(350), 160000, "Midcard C"},
               {legendaryC, 4321, "Legendary C: its cash cost"},
               {legendaryA, 250000, "Legendary A"},
               {openerD, 120000, "Opener D"},
               {Made(7100, CardType::SKIT, 0, 7777), 7777, "not a wrestler"}};
  for (const auto& c : cases) EXPECT_EQ(UIShopSeven::GetPrice(*c.card), c.price) << c.what;
}

TEST_F(ShowcaseShopTest, ABWhoseUnpromotedAIsShortIsConfirmedLongAndUpgradesTheA) {
  auto ace = Own(100);
  // With each maximum at 20, a base of 17, 18 and 20 leaves the A version three skill and two mic
  // short.
  ace->stats.SkillMax = ace->stats.MicMax = ace->stats.PopMax = 20;
  ace->currentStats.SkillBase = 17;
  ace->currentStats.MicBase = 18;
  ace->currentStats.PopBase = 20;
  // The status is put at its maximum, so the surcharge below comes from the missing points alone.
  ace->characterStatus = ace->maxCharacterStatus;
  auto* slot = platform::CreateObject("Slot", holder)->AddComponent<CardViewShop>();
  // The slot and the stocked card share index 0, which is the index BuyCard is given.
  shop->viewCards = {slot};
  shop->storeCards = {Catalogue(250)};
  // What a slot at the showcase's scale marks itself, without a card view to copy.
  slot->card = Catalogue(250);
  slot->isExclusive = true;
  slot->Sell();
  // Each missing point adds 1000: 150000 + 5 * 1000 = 155000.
  EXPECT_EQ(slot->cost, 155000) << "table price + 3 skill and 2 mic short";
  auto* plain = platform::CreateObject("CardBuy", holder)->AddComponent<UICardBuy>();
  auto* cd = platform::CreateObject("CardBuyCD", holder)->AddComponent<UICardBuy>();
  auto* long_ = platform::CreateObject("CardBuyLong", holder)->AddComponent<UICardBuy>();
  shop->cardBuy = plain;
  shop->cardBuyCD = cd;
  shop->cardBuyLong = long_;
  // The long dialog is chosen because the cost is above the table price of 150000; the same card
  // at exactly that price gets the B dialog.
  EXPECT_EQ(shop->DialogFor(*Catalogue(250), slot->cost), long_);
  EXPECT_EQ(shop->DialogFor(*Catalogue(250), 150000), cd) << "no surcharge: the B dialog";
  EXPECT_EQ(shop->DialogFor(*Catalogue(7), 100000), plain) << "an A version";
  EXPECT_EQ(shop->DialogFor(*Made(7100, CardType::SKIT), 1000), plain);

  player->SetCash(154999);
  shop->BuyCard(0);
  EXPECT_FALSE(player->IsOwned(250)) << "a dollar short";
  // The sale takes the surcharged 155000, not the table price, and leaves 5000.
  player->SetCash(160000);
  shop->BuyCard(0);
  EXPECT_TRUE(player->IsOwned(250));
  EXPECT_EQ(player->Cash(), 5000);
  auto a = Owned(100);
  // Buying the B has brought the owned A up to its maximum, which is what the surcharge paid for.
  EXPECT_EQ(a->CurrentSkill(), a->MaxSkill());
  EXPECT_EQ(a->CurrentMic(), a->MaxMic());
  shop->BuyCard(0);
  EXPECT_EQ(player->Cash(), 5000) << "an owned card is not sold twice";
}

TEST_F(ShowcaseShopTest, LaterVersionsWaitForTheOneBefore) {
  // The pool stays the same through all three steps; only the owned cards change the result. C and
  // D both wait for the B but not for each other.
  Pool({100, 250, 350, 450});
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{100})) << "no B without its A";
  Own(100);
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{250})) << "owned cards are out; C and D wait for the B";
  Own(250);
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{350, 450}));
}

TEST_F(ShowcaseShopTest, TheCharacterJustOfferedStepsAsideWhileAnotherRemains) {
  // A and B are owned so that the C and D could be offered at all; otherwise the version rule
  // would hide what is tested here.
  Own(100);
  Own(250);
  Pool({350, 450, 7});
  // The last offer was the C, but the D is the same character and is held back with it.
  Store().SetInt("PremiumID", 350);
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{7})) << "neither version of Ace after Ace";
  Pool({350, 450});
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{350, 450})) << "only Ace is left: he stays";
  shop->rarityCards = {{"Common", Made(7100, CardType::SKIT)}, {"Common", Made(7101, CardType::SKIT)}};
  Store().SetInt("PremiumID", 7100);
  EXPECT_EQ(Rolls(), (std::vector<int32_t>{7101})) << "a card that is no wrestler steps aside itself";
  shop->rarityCards.clear();
  // An empty pool gives the placeholder card, not null, so the result can be used without a check.
  EXPECT_TRUE(Shop::IsPlaceholder(shop->RollForCard().get()));
}

TEST_F(ShowcaseShopTest, EveryCardIsOfferedOnceBeforeAnyRepeats) {
  shop->rarityCards = {{"Common", Made(7100, CardType::SKIT)},
                       {"Common", Made(7101, CardType::SKIT)},
                       {"Common", Made(7102, CardType::SKIT)},
                       {"Common", Made(7103, CardType::SKIT)}};
  auto random = Script();
  // Each draw takes the first candidate, so any change from one offer to the next comes from the
  // rotation and not from chance.
  random->fallback = 0;
  std::vector<int32_t> offered;
  for (int i = 0; i < 8; ++i) {
    offered.push_back(shop->RollForCard()->id);
    // The offer is stored as the last one by hand, so the rule against showing it again is at work
    // too, also where one pass meets the next.
    Store().SetInt("PremiumID", offered.back());
  }
  for (int pass = 0; pass < 2; ++pass) {
    // Offers 0 to 3 form the first pass and 4 to 7 the second; each is sorted because the order
    // within a pass doesn't matter.
    std::vector<int32_t> ids(offered.begin() + 4 * pass, offered.begin() + 4 * pass + 4);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{7100, 7101, 7102, 7103})) << "pass " << pass;
  }
  // The rotation is saved as it goes, and its text must read back to the same set or a restart
  // would lose track of the pass.
  EXPECT_EQ(UIShopSeven::ReadRotation(Store().GetString("ShowcaseRotation")), shop->storeRotation);
}

TEST_F(ShowcaseShopTest, StoredStateItDoesNotTrustIsReplaced) {
  const int64_t next = UIShopSeven::NextRotation(Shop::ServerNow());
  // Ten days past the next rotation is later than a timer set by this shop could be, so it is
  // replaced and not waited for.
  Store().SetInt("PremiumTimer", static_cast<int32_t>(next + 10 * 86400));
  Store().SetInt("PremiumID", 99999);
  // Unreadable text counts as an empty rotation, as though no card had been offered yet.
  Store().SetString("ShowcaseRotation", "not a set");
  shop->Init();
  EXPECT_EQ(Store().GetInt("PremiumTimer", 0), next);
  EXPECT_TRUE(Logged("\"PremiumTimer\" lies beyond the next rotation"));
  EXPECT_TRUE(Logged("99999"));
  ASSERT_EQ(shop->storeCards.size(), 1u);
  EXPECT_TRUE(Shop::IsPlaceholder(shop->storeCards[0].get())) << "nothing exclusive to offer";
  // The placeholder is stored as id 0, so the unknown id doesn't come back at the next start.
  EXPECT_EQ(Store().GetInt("PremiumID", -1), 0);
  EXPECT_TRUE(UIShopSeven::ReadRotation("not a set").empty());
}

TEST_F(ShowcaseShopTest, TheShopTimerCountsDownItsKeyAndStopsAtZero) {
  platform::GameObject* at = platform::CreateObject("TimerHolder", holder);
  // The holder is off while the timer is added, so the key and labels are in place before it first
  // runs.
  at->SetActive(false);
  auto* timer = at->AddComponent<UIShopTimer>();
  timer->key = "PremiumTimer";
  timer->refreshTimer = platform::CreateObject("A", holder)->AddComponent<platform::UILabel>();
  timer->noCardsTimer = platform::CreateObject("B", holder)->AddComponent<platform::UILabel>();
  // The cases are a time ahead, one thirty seconds past and none stored; the last two both stand
  // at zero and don't count below it.
  const struct {
    int64_t stored;
    const char* shown;
  } cases[] = {{EIGHT_AM + 4 * HOUR + 50 * 60 + 5, "04:50:05"}, {EIGHT_AM - 30, "00:00:00"}, {0, "00:00:00"}};
  for (const auto& c : cases) {
    Store().SetInt("PremiumTimer", static_cast<int32_t>(c.stored));
    // Switching the holder off and on makes the timer read the new value, and the labels are right
    // with no frame run.
    at->SetActive(false);
    at->SetActive(true);
    EXPECT_EQ(timer->refreshTimer->Text(), c.shown);
    EXPECT_EQ(timer->noCardsTimer->Text(), c.shown);
    EXPECT_EQ(Store().GetInt("PremiumTimer", -1), c.stored) << "it never moves the timer";
  }
}

}  // namespace
}  // namespace tuvex::test
