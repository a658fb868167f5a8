#pragma once
// The early-access shop, the Shop screen's second panel: three exclusive cards (wrestlers before
// they reach the daily shop, icon cards, exclusive mic spots, skits and flavour cards) and
// venues, rotating once a day at midnight UTC; a token rolls a new offer at once.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "shops/Shop.h"

namespace tuvex {

class UICardBuy;

class UIShopExclusive : public Shop {
 public:
  static constexpr int32_t SLOTS = 3;
  static constexpr const char* TIMER_KEY = "ShopExclusiveTimer";
  static constexpr const char* IDS_KEY = "StoreExclusiveIDs";
  static constexpr const char* PURCHASES_KEY = "StoreExclusivePurchases";
  static constexpr platform::Color INFO_BLUE{0, 0.53f, 0.87f, 1};
  static constexpr const char* INFO_TEXT =
      "Early Access Wrestlers, Venues and Quenby Icons sold here.\nWrestler version of Icon can be unlocked after "
      "you own.\nVenue capacity can be modified after you own.\nEarly Access Wrestlers will move to Daily Shop in "
      "time.";
  static constexpr const char* REFRESH_TEXT =
      "This will ONLY refresh the card in the EARLY ACCESS SHOP!\n\nAre you sure?";

  UIShopExclusive() = default;
  UIShopExclusive(const UIShopExclusive&) = default;

  platform::Ref<UICardBuy> cardBuy;

  // The next midnight UTC after now, as the rotation has always counted it: from 22:59 on, the
  // midnight after that.
  static int64_t NextRotation(int64_t now);
  static int32_t GetPrice(const BaseCard& card) { return card.cashCost; }

  void Init();
  void SetInfoText();
  void GenerateStoreLibrary();
  void SelectNewCards();
  std::shared_ptr<BaseCard> RollForCardWrestler(int32_t number);
  // Whether any pool card is neither owned nor offered; the Refresh button follows it.
  bool CountCards();
  void UpdateTimer() override;
  void TryToBuyCard(int32_t index) override;
  void BuyCard(int32_t index) override;
  void RefreshShop() override;

  std::string TypeName() const override { return "UIShopExclusive"; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool started_ = false;
};

}  // namespace tuvex
