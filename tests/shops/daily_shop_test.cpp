// The daily shop: its rotation and countdown, the stored offer read back, the tutorial offer,
// the slot roll's rarity draw and fallbacks, buying and the currency exchange.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"

namespace tuvex::test {
namespace {

using Kind = UIShop::Kind;

// Each test gets a new fixture and so a new shop. The tests arrange the store and the player first
// and then call Init, because Init reads the stored offer and timer. Tests of the roll alone fill
// rarityCards by hand and skip Init.
class DailyShopTest : public CardShopTest {
 protected:
  // The base set-up comes first, since the shop is made with the helper inherited from it.
  void SetUp() override {
    CardShopTest::SetUp();
    shop = Shelved<UIShop>();
  }
  // Stores an offer of placeholders, so that opening the shop rolls nothing.
  static void StoredEmptyOffer() {
    for (int i = 0; i < UIShop::SLOTS; ++i) Store().SetInt("StoreIDs" + std::to_string(i), 0);
  }
  // A pool of matches: commons, uncommons and rares, ids from 5000 up.
  void Pool(int commons, int uncommons, int rares) {
    // Clearing first lets one test call Pool again and start over at 5000. The ids run on through
    // the rarities in the order commons, uncommons, rares: Pool(5, 2, 2) gives commons 5000 to
    // 5004, uncommons 5005 and 5006, rares 5007 and 5008.
    shop->rarityCards.clear();
    int32_t id = 5000;
    for (auto [rarity, count] : {std::pair{"Common", commons}, {"Uncommon", uncommons}, {"Rare", rares}})
      for (int i = 0; i < count; ++i) shop->rarityCards.push_back({rarity, Made(id++, CardType::MATCH)});
  }
  // Looks the card up by id in the pool as it stands now, so it must be called before the next
  // Pool, which hands out the same ids again. A null card and a card outside the pool both read as
  // "none".
  std::string RarityOf(const std::shared_ptr<BaseCard>& card) const {
    for (const StoreCard& entry : shop->rarityCards)
      if (card && entry.card->id == card->id) return entry.rarity;
    return "none";
  }
  UIShop* shop = nullptr;
};

// A boundary belongs to the period it starts: at 08:00:00 exactly the next rotation is 28800
// seconds (eight hours) away, while one second earlier it is still 08:00:00 itself.
TEST_F(DailyShopTest, RotationIsTheNextEightHourBoundaryAndTheCountdownShowsItsDayPart) {
  const struct {
    int64_t now, next;
  } rotations[] = {{EIGHT_AM, EIGHT_AM + 28800}, {EIGHT_AM - 1, EIGHT_AM}, {EIGHT_AM + 28799, EIGHT_AM + 28800},
                   {EIGHT_AM - 28800, EIGHT_AM}};
  for (const auto& r : rotations) EXPECT_EQ(UIShop::NextRotation(r.now), r.next) << r.now;
  // Whole days are dropped and negative spans stop at zero: 90061 is 86400 + 3661, and the 3661
  // left over reads 01:01:01.
  const struct {
    int64_t seconds;
    const char* text;
  } spans[] = {{1800, "00:30:00"}, {28799, "07:59:59"}, {0, "00:00:00"}, {-40, "00:00:00"}, {90061, "01:01:01"}};
  for (const auto& s : spans) EXPECT_EQ(Shop::CountdownText(s.seconds), s.text) << s.seconds;
}

TEST_F(DailyShopTest, AtEightTheShopRotatesAtFourAndAFarTimerIsRepairedOnlyPastSixHours) {
  // Owning card 34 keeps Init away from the tutorial offer that a new save gets without it.
  Own(34);
  StoredEmptyOffer();
  shop->Init();
  EXPECT_EQ(Store().GetInt("ShopTimer", 0), EIGHT_AM + 28800) << "08:00:00 UTC gives 16:00:00";

  // The limit is inclusive: a timer 21600 seconds (six hours) ahead stays, and one second more
  // makes Init write the next rotation instead. Each pass takes a shop of its own, so that Init
  // starts from the timer just stored.
  for (const auto& [ahead, kept] : {std::pair{21600, true}, {21601, false}}) {
    auto again = Shelved<UIShop>();
    const int64_t now = Shop::ServerNow();
    Store().SetInt("ShopTimer", static_cast<int32_t>(now + ahead));
    again->Init();
    EXPECT_EQ(Store().GetInt("ShopTimer", 0), kept ? now + ahead : UIShop::NextRotation(now)) << ahead;
  }
}

TEST_F(DailyShopTest, ANewSaveWithoutTheFirstCardOffersItAloneInSlotOne) {
  shop->Init();
  // The default of -1 tells a key that was never written from a stored 0, which stands for an
  // empty slot.
  for (int i = 0; i < UIShop::SLOTS; ++i)
    EXPECT_EQ(Store().GetInt("StoreIDs" + std::to_string(i), -1), i == 1 ? 34 : 0) << i;
  EXPECT_EQ(Store().GetBytes("StorePurchases"), std::vector<uint8_t>(9, 0));
}

// The nine keys hold 7, -1, 8 and six zeros. The -1 adds no card at all, whereas a 0 adds a
// placeholder, so eight cards result and the 8 moves from key 2 to index 1.
TEST_F(DailyShopTest, ASlotNeverRolledIsSkippedAndTheLaterCardsMoveLeft) {
  Own(34);
  Store().SetInt("StoreIDs0", 7);
  Store().SetInt("StoreIDs1", -1);
  for (int i = 2; i < UIShop::SLOTS; ++i) Store().SetInt("StoreIDs" + std::to_string(i), i == 2 ? 8 : 0);
  // A timer 1000 seconds ahead is neither due nor past the six-hour limit, so Init keeps the
  // stored offer and does not roll.
  Store().SetInt("ShopTimer", static_cast<int32_t>(EIGHT_AM + 1000));
  shop->Init();
  // This stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_EQ(shop->storeCards.size(), 8u);
  EXPECT_EQ(shop->storeCards[0]->id, 7);
  EXPECT_EQ(shop->storeCards[1]->id, 8) << "slot 2's card stands in slot 1";
  EXPECT_EQ(Store().GetInt("StoreIDs1", 0), -1) << "the keys are left as they were";
}

// An unknown id keeps its place as a placeholder, so nothing moves left here, unlike a stored -1.
// Flags of the wrong length are dropped as a whole: the two ones are not kept and padded with
// zeros.
TEST_F(DailyShopTest, UnknownIdsAndFlagsOfAnotherLengthReadAsEmpty) {
  Own(34);
  StoredEmptyOffer();
  Store().SetInt("StoreIDs3", 987654);
  Store().SetBytes("StorePurchases", {1, 1});
  Store().SetInt("ShopTimer", static_cast<int32_t>(EIGHT_AM + 1000));
  shop->Init();
  ASSERT_EQ(shop->storeCards.size(), 9u);
  EXPECT_EQ(shop->storeCards[3]->cardType, CardType::PLACEHOLDER);
  EXPECT_EQ(shop->storePurchases, std::vector<uint8_t>(9, 0));
  EXPECT_TRUE(Logged("987654"));
  EXPECT_TRUE(Logged("\"StorePurchases\" holds 2 flags"));
}

// The same r can mean different rarities: 7 is Common with five commons in the pool but Uncommon
// with three. With isRare set, commons do not come up in these cases: 9 still gives a rare and 10
// already an uncommon.
TEST_F(DailyShopTest, TheDrawPicksTheRarityByRAndTheCommonCount) {
  const struct {
    int commons;
    bool isRare;
    int32_t r;
    const char* rarity;
  } cases[] = {
      {5, false, 1, "Rare"},     {5, false, 3, "Uncommon"}, {5, false, 12, "Common"}, {3, false, 7, "Uncommon"},
      {5, false, 7, "Common"},   {5, false, 19, "Common"},  {5, true, 2, "Rare"},     {5, true, 9, "Rare"},
      {5, true, 10, "Uncommon"}, {5, true, 19, "Uncommon"},
  };
  for (const auto& c : cases) {
    Pool(c.commons, 2, 2);
    auto random = Script();
    // A roll takes two draws here, first r for the rarity and then an index into the candidates of
    // that rarity.
    random->ints = {c.r, 0};
    const auto card = shop->RollForCard(6, Kind::MATCH, false, false, c.isRare);
    EXPECT_EQ(RarityOf(card), c.rarity) << "r " << c.r << ", " << c.commons << " commons, isRare " << c.isRare;
    ASSERT_FALSE(random->intCalls.empty());
    // The upper bound of a draw is exclusive, so the pair 1 and 20 never yields 20.
    EXPECT_EQ(random->intCalls.front(), (std::pair<int32_t, int32_t>{1, 20})) << "r runs from 1 to 19";
    EXPECT_TRUE(random->Spent());
  }
}

TEST_F(DailyShopTest, ARarityWithoutCandidatesDrawsAgainAndOnlyRaresNeedNoDraw) {
  Pool(0, 2, 0);
  auto random = Script();
  // The 1 asks for a rare, which this pool lacks, so r is drawn again. The 3 then gives Uncommon,
  // and the 0 picks the first of the two.
  random->ints = {1, 3, 0};
  EXPECT_EQ(RarityOf(shop->RollForCard(6, Kind::MATCH, false, false, false)), "Uncommon") << "no rare: r 1 again";
  EXPECT_TRUE(random->Spent());

  // With rares alone the rarity is settled beforehand, so the single scripted number is the index:
  // 2 takes the last of three cards.
  Pool(0, 0, 3);
  random = Script();
  random->ints = {2};
  const auto rare = shop->RollForCard(6, Kind::MATCH, false, false, false);
  EXPECT_EQ(RarityOf(rare), "Rare");
  EXPECT_EQ(random->intCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}})) << "only the pick is drawn";
  Pool(0, 0, 0);
  // An empty pool gives null and no placeholder, so callers of this roll have to test the result.
  EXPECT_EQ(shop->RollForCard(6, Kind::MATCH, false, false, false), nullptr);
}

// The previous card is the one stored under the slot's own key. With 5000 set aside, index 0 of
// what remains is 5001. In the second pool 5000 stands alone, and setting it aside would leave the
// slot with nothing.
TEST_F(DailyShopTest, ASlotAvoidsItsPreviousCardUnlessItIsTheOnlyOne) {
  Pool(0, 2, 0);
  Store().SetInt("StoreIDs6", 5000);
  auto random = Script();
  random->ints = {3, 0};
  EXPECT_EQ(shop->RollForCard(6, Kind::MATCH, false, false, false)->id, 5001);
  Pool(0, 1, 0);
  random = Script();
  random->ints = {3, 0};
  EXPECT_EQ(shop->RollForCard(6, Kind::MATCH, false, false, false)->id, 5000) << "a single candidate may repeat";
}

TEST_F(DailyShopTest, KindsAndVersionsDecideTheCandidates) {
  // Every entry is a rare, so no rarity draw is needed and the one scripted number in each roll is
  // the pick.
  shop->rarityCards = {{"Rare", Made(6000, CardType::VENUE)},      {"Rare", Made(6001, CardType::VENUE, 2)},
                       {"Rare", Made(6002, CardType::SKIT)},       {"Rare", Made(6003, CardType::SPONSOR)},
                       {"Rare", Made(6004, CardType::MIC_SPOT, 1)}, {"Rare", Catalogue(250)},
                       {"Rare", Catalogue(350)},                   {"Rare", Catalogue(100)}};
  // Gives the set of ids a kind can roll. It tries one pick for each of the eight pool entries,
  // then sorts and drops repeats, since a kind with fewer candidates returns the same card several
  // times. A null roll adds nothing, so an empty result means that no pick found a card.
  const auto only = [&](Kind kind, bool isB, bool isMixed) {
    std::vector<int32_t> ids;
    for (int pick = 0; pick < 8; ++pick) {
      auto random = Script();
      random->ints = {pick};
      random->fallback = 0.0f;
      if (auto card = shop->RollForCard(3, kind, isB, isMixed, false)) ids.push_back(card->id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  };
  EXPECT_EQ(only(Kind::MATCH, false, false), (std::vector<int32_t>{6000}));
  EXPECT_EQ(only(Kind::MIC_SPOT, false, false), (std::vector<int32_t>{6002}));
  // The icon counts before the type: it takes venue 6001 out of the matches and mic spot 6004 out
  // of the mic spots.
  EXPECT_EQ(only(Kind::EVENT, false, false), (std::vector<int32_t>{6001, 6003, 6004})) << "any card with an icon";
  EXPECT_EQ(only(Kind::WRESTLER, false, false), (std::vector<int32_t>{100}));
  EXPECT_TRUE(only(Kind::WRESTLER, true, false).empty()) << "a B needs its A owned, a C its B";
  // The order of these steps matters, as the collection only grows: owning 100 opens 250, and
  // owning 250 later removes it from the candidates and opens 350.
  Own(100);
  EXPECT_EQ(only(Kind::WRESTLER, true, false), (std::vector<int32_t>{250}));
  EXPECT_EQ(only(Kind::WRESTLER, true, true), (std::vector<int32_t>{250})) << "mixed leaves out C and D";
  Own(250);
  EXPECT_EQ(only(Kind::WRESTLER, true, false), (std::vector<int32_t>{350}));
}

// The trade back pays less than the trade cost: a token bought for 200000 returns 105000. Each
// refused trade must leave the purse as it was, which is tested with no token and with 249999, one
// short of the price of a gimmick.
TEST_F(DailyShopTest, TheExchangeTradesAtItsExactPricesAndRefusesShortPurses) {
  player->SetCash(200000);
  player->SetTokens(0);
  UIShop::TradeForToken();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_TRUE(Logged("token event TradeCash"));
  UIShop::TradeToken();
  EXPECT_EQ(player->Cash(), 105000);
  EXPECT_EQ(player->Tokens(), 0);
  EXPECT_TRUE(Logged("token event TradeToken"));
  UIShop::TradeToken();
  EXPECT_EQ(player->Cash(), 105000) << "no token, no trade";
  EXPECT_NE(PopUp().find("Tokens"), std::string::npos);
  player->SetCash(249999);
  UIShop::TradeForGimmick();
  EXPECT_EQ(player->Gimmicks(), 0);
  player->SetCash(250000);
  UIShop::TradeForGimmick();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_EQ(player->Gimmicks(), 1);
}

TEST_F(DailyShopTest, ARefreshCostsOneTokenAndRollsAfresh) {
  Own(34);
  StoredEmptyOffer();
  shop->Init();
  player->SetTokens(0);
  shop->RefreshShop();
  EXPECT_NE(PopUp().find("Tokens"), std::string::npos);
  player->SetTokens(2);
  // The flags are set both in the store and in the open shop, so the zeros found afterwards can
  // only come from the refresh.
  Store().SetBytes("StorePurchases", std::vector<uint8_t>(9, 1));
  shop->storePurchases.assign(9, 1);
  shop->RefreshShop();
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_TRUE(Logged("token event RefreshShop"));
  EXPECT_EQ(Store().GetBytes("StorePurchases"), std::vector<uint8_t>(9, 0)) << "the flags start again";
}

TEST_F(DailyShopTest, BuyingPaysOnceAndASoldSlotSellsNothing) {
  Own(34);
  StoredEmptyOffer();
  shop->Init();
  auto bo = Catalogue(7);
  bo->cashCost = 3000;
  // The card is put in after Init, because Init fills storeCards from the stored offer and would
  // replace it.
  shop->storeCards[2] = bo;
  player->SetCash(2999);
  shop->BuyCard(2);
  EXPECT_FALSE(player->IsOwned(7)) << "too little cash";
  EXPECT_NE(PopUp().find("Game Cash"), std::string::npos);
  player->SetCash(10000);
  shop->BuyCard(2);
  EXPECT_TRUE(player->IsOwned(7));
  EXPECT_EQ(player->Cash(), 7000);
  EXPECT_EQ(Store().GetBytes("StorePurchases")[2], 1);
  // The 7000 left would pay the 3000 again, so an unchanged balance shows that the slot refuses
  // and not the purse.
  shop->BuyCard(2);
  EXPECT_EQ(player->Cash(), 7000) << "bought once";
}

// Each missing point costs 1000 on top of the card's own price: skill 17 of 20 and mic 18 of 20
// are 3 + 2 points, pop is full, so 8000 + 5000 gives 13000.
TEST_F(DailyShopTest, ABVersionPaysForItsAsGapAndLeavesTheAAtItsMaxima) {
  auto ace = Own(100);
  ace->stats.SkillMax = ace->stats.MicMax = ace->stats.PopMax = 20;
  ace->currentStats.SkillBase = 17;
  ace->currentStats.MicBase = 18;
  ace->currentStats.PopBase = 20;
  // The surcharge applies while the status equals its maximum. The end of this test sets the two
  // apart, and the price falls back to the plain 8000.
  ace->characterStatus = ace->maxCharacterStatus;
  auto later = Catalogue(250);
  later->cashCost = 8000;
  EXPECT_EQ(Shop::PriceWithUpgrade(*later), 13000) << "3 skill and 2 mic short";
  Own(34);
  StoredEmptyOffer();
  shop->Init();
  shop->storeCards[4] = later;
  auto* slot = platform::CreateObject("Slot", holder)->AddComponent<CardViewShop>();
  // The list needs its nine entries before index 4 can be assigned; the other eight stay empty
  // references.
  shop->viewCards.assign(9, platform::Ref<CardViewShop>());
  shop->viewCards[4] = slot;
  slot->card = later;
  // Sell works out the cost from the slot's card, so the card has to be assigned first.
  slot->Sell();
  EXPECT_EQ(slot->cost, 13000);
  // All three dialogs exist so that DialogFor has a real choice; a purchase that also upgrades
  // gets the long one.
  shop->cardBuy = platform::CreateObject("CardBuy", holder)->AddComponent<UICardBuy>();
  shop->cardBuyCD = platform::CreateObject("CardBuyCD", holder)->AddComponent<UICardBuy>();
  auto* long_ = platform::CreateObject("CardBuyLong", holder)->AddComponent<UICardBuy>();
  long_->topText = platform::CreateObject("Top", holder)->AddComponent<platform::UILabel>();
  long_->secondImage = platform::CreateObject("Second", holder)->AddComponent<platform::UIImage>();
  shop->cardBuyLong = long_;
  shop->TryToBuyCard(4);
  ASSERT_EQ(shop->DialogFor(4), long_);
  EXPECT_EQ(long_->topText->Text(), "This purchase will also upgrade\nAce Early\nto MAX SKILL, MAX MIC, MAX POP.");
  EXPECT_EQ(long_->price, 13000);
  player->SetCash(20000);
  long_->BuyCard();
  EXPECT_EQ(player->Cash(), 7000);
  auto a = Owned(100);
  EXPECT_EQ(a->CurrentSkill(), a->MaxSkill());
  EXPECT_EQ(a->CurrentMic(), a->MaxMic());
  EXPECT_EQ(a->CurrentPop(), a->MaxPop());
  // Saved with the cards: a fresh read of the stored collection holds the raised stats.
  player->LoadMyCards();
  // The card is fetched again so that the checks read what the load brought in and not the object
  // from before it.
  a = Owned(100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->CurrentSkill(), 20);
  EXPECT_EQ(a->CurrentMic(), 20);

  // The skill gap is now 19 points, which would add 19000 if the surcharge still applied.
  ace = Owned(100);
  ace->currentStats.SkillBase = 1;
  ace->characterStatus = WrestlerBaseCard::Status::Jobber;
  ace->maxCharacterStatus = WrestlerBaseCard::Status::Midcard;
  EXPECT_EQ(Shop::PriceWithUpgrade(*later), 8000) << "a promoted A: no surcharge";
}

TEST_F(DailyShopTest, AFirstPricedVenueShowsTheHeatNoticeInsteadOfTheReveal) {
  Own(34);
  StoredEmptyOffer();
  shop->Init();
  auto venue = Made(6100, CardType::VENUE, 0, 5000);
  shop->storeCards[7] = venue;
  auto* notice = platform::CreateObject("Heat", holder);
  notice->SetActive(false);
  shop->heat = notice;
  player->SetCash(5000);
  // The purchase has to set this mark itself, so it starts cleared. The price of 5000 is still
  // charged in full, and only the reveal is left out.
  player->SetIsVenueHeat(false);
  shop->BuyCard(7);
  EXPECT_TRUE(player->IsVenueHeat());
  EXPECT_FALSE(shop->isRevealing);
  EXPECT_EQ(player->Cash(), 0);
}

}  // namespace
}  // namespace tuvex::test
