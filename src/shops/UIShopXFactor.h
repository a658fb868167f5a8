#pragma once
// The X-Factor shop, the Shop screen's fourth panel: one-use cards that can be bought again once
// used up. Its slots refill on a grid whose period follows from how many X-Factor cards the
// catalogue holds, or for a token; every X-Factor card is offered once before any repeats.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Ref.h"
#include "shops/Shop.h"

namespace tuvex {

class CardView;
class UICardBuy;

class UIShopXFactor : public Shop {
 public:
  static constexpr int32_t SLOTS = 3;
  static constexpr float SCALE = 0.414f;
  // A rotation record entry holds a card's id less this; 0 is a free entry.
  static constexpr int32_t ID_BASE = 807;
  static constexpr const char* TIMER_KEY = "XFactorTimer";
  static constexpr const char* IDS_KEY = "XFactorIDs";
  static constexpr const char* PURCHASES_KEY = "XFactorPurchases";
  static constexpr const char* ROTATION_KEY = "XFactorRotation";
  static constexpr const char* HEADER_TEXT = "<color=#FF606C>X-Factor</color>";
  static constexpr const char* INFO_TEXT =
      "X-Factor cards are expendable.\n\nThey disappear after one use and can be repurchased.\n\nSome X-Factors "
      "affect Wrestlers with bonuses and penalties.\n\nOther X-Factors affect Matches with bonuses and "
      "penalties.\n\nSelect X-Factors work better with certain Wrestlers.";
  static constexpr const char* REFRESH_TEXT =
      "This will ONLY refresh the card in the X-FACTOR SHOP!\n\nAre you sure?";

  UIShopXFactor() = default;
  UIShopXFactor(const UIShopXFactor&) = default;

  platform::Ref<UICardBuy> cardBuy;
  platform::Ref<CardView> frontView;
  platform::Color timerColor{1, 0.376f, 0.424f, 1};
  std::vector<uint8_t> storeRotation;

  // The seconds between refills for count X-Factor cards: a day shared by the sixes of them;
  // below six cards, a day.
  static int64_t Period(std::size_t count);
  // Hour period / 3600 of the server day, stepped by period past now.
  static int64_t NextRotation(int64_t now, int64_t period);
  // Whether id is in the record; ids the record cannot hold (outside 808..1062) never are.
  static bool Recorded(const std::vector<uint8_t>& rotation, int32_t id);
  // Writes id into the first free entry; false when there is none or the id cannot be held.
  static bool Record(std::vector<uint8_t>& rotation, int32_t id);

  void Init();
  void SetInfoText();
  void SelectNewCards();
  std::shared_ptr<BaseCard> RollForCard() const;
  void UpdateTimer() override;
  void TryToBuyCard(int32_t index) override;
  void BuyCard(int32_t index) override;
  void RefreshShop() override;
  // Shows each stored slot card again: one used up since shows for sale.
  void ShowStoredCards();

  std::string TypeName() const override { return "UIShopXFactor"; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  std::size_t Slots() const;
  void ShowCard(int32_t index, const std::shared_ptr<BaseCard>& card);
  bool started_ = false;
};

}  // namespace tuvex
