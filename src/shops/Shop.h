#pragma once
// What every card shop of the Shop screen shares: the row of card slots, the pool it rolls
// from, the placeholder that fills an empty slot, the upgrade surcharge of a second-version
// wrestler, the token a refresh costs, the countdown to the next rotation and the purchase
// reveal that plays after every card bought. Each shop says how it rolls and what it stores.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardFrontType.h"
#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "cards/CardViewShop.h"
#include "shops/StoreCard.h"

namespace tuvex {

class CardView;
class PlayerController;
class UICardBuy;

class Shop : public platform::Component {
 public:
  using CardList = std::vector<std::shared_ptr<BaseCard>>;

  static constexpr float SLOT_SCALE = 0.339f;
  static constexpr const char* COUNTDOWN_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
  static constexpr float OVERLAY_ALPHA = 0.65f;

  // The price of a second-version wrestler grows by the gap of its unpromoted A card.
  struct Upgrade {
    int32_t surcharge = 0;
    std::shared_ptr<WrestlerBaseCard> a;
  };

  Shop() = default;
  Shop(const Shop&) = default;

  std::vector<platform::Ref<CardViewShop>> viewCards;
  std::vector<platform::Ref<platform::GameObject>> particles;
  platform::Ref<platform::UILabel> info, header, refresh, refreshTimer;

  std::vector<CardFrontType> cardFronts;
  platform::Ref<platform::UIButton> refreshShop;
  platform::Ref<platform::GameObject> heat;
  int64_t remainingTime = 0;
  std::vector<StoreCard> rarityCards;
  CardList storeCards;
  std::vector<uint8_t> storePurchases;
  std::vector<int32_t> storeids;
  // The reveal that runs now, if any (a test or a frame benchmark waits on it).
  bool isRevealing = false;

  virtual void BuyCard(int32_t index) = 0;
  virtual void RefreshShop() = 0;
  // The slot's button: opens the shop's confirmation for that card.
  virtual void TryToBuyCard(int32_t index) = 0;
  // Rotates the shop when the stored rotation time has passed.
  virtual void UpdateTimer() = 0;

  // A new placeholder: id 0, no name, kind PLACEHOLDER, price 0.
  static std::shared_ptr<BaseCard> Placeholder();
  static bool IsPlaceholder(const BaseCard* card) { return !card || card->cardType == CardType::PLACEHOLDER; }
  // "$ 999", "$ 1k", "$ 1.5k", "$ 12.5k".
  static std::string PriceText(int64_t cash);
  // The span to the rotation as hours (0 to 23), minutes and seconds; a negative span is zero.
  static std::string CountdownText(int64_t seconds);
  // The surcharge a second version costs while its A card stands at its base status.
  static Upgrade UpgradeOf(const BaseCard& card);
  // The card's price in a shop that adds the surcharge.
  static int32_t PriceWithUpgrade(const BaseCard& card) { return card.cashCost + UpgradeOf(card).surcharge; }
  // Lifts the A card to its three maxima: what the surcharge paid for.
  static void RaiseToMaxima(WrestlerBaseCard& a);
  // The first front whose kind is the card's kind; null when the table has none.
  static CardView* FrontOf(const std::vector<CardFrontType>& fronts, const BaseCard& card);
  // The server's time now, in seconds since 1970 UTC.
  static int64_t ServerNow();
  // The catalogue card of id, or a placeholder (logged) for an id the catalogue lacks.
  static std::shared_ptr<BaseCard> StoredCard(int32_t id, std::string_view key);
  // The flags under key, count of them; any other length reads as zeros (logged).
  static std::vector<uint8_t> ReadFlags(std::string_view key, std::size_t count);

  // A uniform pick among count entries (count above 0), kept inside them whatever the draw.
  static std::size_t PickIndex(std::size_t count);
  // Whether the player may pay price; without the cash the not-enough pop-up shows.
  static bool CanPay(int64_t price);
  // The common purchase steps 3 to 4: sold mark, sound, cash, the card in the collection.
  void TakePayment(int32_t index, int64_t price, const std::shared_ptr<BaseCard>& card);
  // Spends the token of a refresh; false (and the token pop-up) without one.
  bool SpendRefreshToken(std::string_view reason);
  // The copy of the venue-heat notice under the panel's grandparent.
  void ShowHeat();
  // Starts the reveal of slot index; a is the A card the purchase upgraded, if any.
  void StartReveal(int32_t index, std::shared_ptr<WrestlerBaseCard> a);
  // Shows offered card index in its slot with its front.
  void ShowSlot(int32_t index, const std::shared_ptr<BaseCard>& card, CardView* front);
  // Shows the countdown, rotating first once it has run out.
  void ShowCountdown(platform::UILabel* label);

  static PlayerController* Player();
  // Whether the player holds card id; whether cards offers it already.
  static bool Owned(int32_t id);
  static bool Offered(const CardList& cards, int32_t id);
  // Sends the shop's stored state to the server through the game root, when there is one.
  static void UploadShop();

 protected:
  void Update() override;

 private:
  static platform::Routine PurchaseAnimation(Shop* self, int32_t index, std::shared_ptr<WrestlerBaseCard> a);
};

}  // namespace tuvex
