#pragma once
// The showcase shop, the Shop screen's third panel: one premium card at a time (early-access
// wrestlers and the catalogue's other exclusive cards) on a 12-hour grid of server time; a token
// rolls a new offer at once. Every eligible card is offered once before any comes back.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Ref.h"
#include "shops/Shop.h"

namespace tuvex {

class UICardBuy;

class UIShopSeven : public Shop {
 public:
  static constexpr float SCALE = 0.8f;
  static constexpr int64_t PERIOD = 43200;
  static constexpr const char* ID_KEY = "PremiumID";
  static constexpr const char* TIMER_KEY = "PremiumTimer";
  static constexpr const char* ROTATION_KEY = "ShowcaseRotation";
  static constexpr platform::Color CYAN{0, 1, 1, 1};
  static constexpr const char* INFO_TEXT =
      "Early Access Wrestlers are sold here at a premium price.\n\nThese Wrestlers will move to the Daily Shop at a "
      "later date.\n\nOther select Showcase cards are also sold here.";
  static constexpr const char* REFRESH_TEXT =
      "This will ONLY refresh the cards in the SHOWCASE SHOP!\n\nAre you sure?";

  UIShopSeven() = default;
  UIShopSeven(const UIShopSeven&) = default;

  platform::Ref<UICardBuy> cardBuy, cardBuyCD, cardBuyLong;
  std::set<int32_t> storeRotation;

  // 12:00 of the server day, stepped by twelve hours past now; from 22:59 on the rounding
  // carries into the next day, so the result is that day's noon.
  static int64_t NextRotation(int64_t now);
  static int32_t GetPrice(const BaseCard& card);
  // The rotation record as stored; missing or unreadable text reads as an empty set.
  static std::string WriteRotation(const std::set<int32_t>& ids);
  static std::set<int32_t> ReadRotation(const std::string& text);

  void Init();
  void SetInfoText();
  void GenerateStoreLibrary();
  void SelectNewCards();
  std::shared_ptr<BaseCard> RollForCard();
  // Whether the pool holds a card other than the offered one; the Refresh button follows it.
  bool CountCards();
  void UpdateTimer() override;
  void TryToBuyCard(int32_t index) override;
  void BuyCard(int32_t index) override;
  void RefreshShop() override;
  // The dialog that confirms the offered card, by what its slot asks.
  UICardBuy* DialogFor(const BaseCard& card, int32_t shownPrice) const;

  std::string TypeName() const override { return "UIShopSeven"; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowOffer();
  bool started_ = false;
};

}  // namespace tuvex
