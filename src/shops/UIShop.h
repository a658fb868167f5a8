#pragma once
// The daily shop, the Shop screen's first panel: nine catalogue cards rolled by kind and rarity
// from every unowned card with a price, rotating at each eight-hour boundary of server time, a
// token for a new roll at once, and the currency exchange the pop-ups' trade buttons reach.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "shops/Shop.h"

namespace tuvex {

class UICardBuy;

class UIShop : public Shop {
 public:
  enum class Kind { WRESTLER, MATCH, MIC_SPOT, EVENT };

  static constexpr int32_t SLOTS = 9;
  static constexpr int64_t ROTATION = 28800;
  // A stored rotation further ahead than this was not set by this shop's clock: it is replaced.
  static constexpr int64_t TIMER_SLACK = 21600;
  static constexpr int32_t TUTORIAL_CARD = 34;
  static constexpr int32_t TOKEN_CASH = 105000;
  static constexpr int32_t TOKEN_PRICE = 200000;
  static constexpr int32_t GIMMICK_PRICE = 250000;
  static constexpr const char* TIMER_KEY = "ShopTimer";
  static constexpr const char* IDS_KEY = "StoreIDs";
  static constexpr const char* PURCHASES_KEY = "StorePurchases";
  static constexpr const char* INFO_TEXT =
      "Most card types are sold here.\n\nWrestler costs are based on Status.\n\nWrestler alt gimmick sold here "
      "after you own original.\n\nWrestler stats and colors can be modified after you own.\n\nCommon: <sprite "
      "index=1>\nUncommon: <sprite index=2>\nRare: <sprite index=3>";
  static constexpr const char* REFRESH_TEXT = "This will ONLY refresh the cards in the DAILY SHOP!\n\nAre you sure?";

  UIShop() = default;
  UIShop(const UIShop&) = default;

  platform::Ref<UICardBuy> cardBuy, cardBuyCD, cardBuyLong;
  platform::Ref<platform::GameObject> noCardsMessage;
  platform::Ref<CardView> sponsorFront;
  platform::Ref<platform::UILabel> noCardsTimer;
  std::vector<platform::Ref<platform::UIButton>> tabs;
  std::vector<platform::Ref<platform::GameObject>> disable;
  int32_t aCardCount = 0;
  int32_t commonCardCount = 0, uncommonCardCount = 0, rareCardCount = 0;

  // The smallest multiple of the rotation period after now.
  static int64_t NextRotation(int64_t now);

  // Reads the stored offer and flags, repairs the timer, builds the pool and rotates when due.
  void Init();
  // The panel comes on screen: texts, tab colours and effects, prices, counts.
  void OnShown();
  void GenerateStoreLibrary(bool countPromo = false);
  void SelectNewCards();
  // The card rolled for slot number, or null when none fits.
  std::shared_ptr<BaseCard> RollForCard(int32_t number, Kind kind, bool isB, bool isMixed, bool isRare);
  void CountCards();
  void CheckNoCards();
  void UpdateTimer() override;
  void TryToBuyCard(int32_t index) override;
  // The confirmation the slot would open: cardBuy, cardBuyCD or cardBuyLong.
  UICardBuy* DialogFor(int32_t index) const;
  void BuyCard(int32_t index) override;
  void RefreshShop() override;
  void ShopInfo();
  void ResetAlign();
  void Disabler();
  void ClearPopups();
  // The exchange: they touch only the player's purses, so the pop-ups reach them before the
  // shop was ever opened.
  static void TradeToken();
  static void TradeForToken();
  static void TradeForGimmick();

  std::string TypeName() const override { return "UIShop"; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  CardView* DailyFront(const BaseCard& card) const;
  bool Fits(const BaseCard& card, int32_t number, Kind kind, bool isB, bool isMixed) const;
  void SaveOffer();
  bool started_ = false;
};

}  // namespace tuvex
