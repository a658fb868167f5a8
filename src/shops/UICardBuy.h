#pragma once
// The purchase confirmation of a card shop: the card's name, headshot and price, the question
// (an X-Factor card says how it may be used), for a second version the upgrade its unpromoted A
// card gets with it, and for a later version the row of the character's gimmicks. Buy hands the
// slot back to the shop that opened it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class Shop;
class WrestlerBaseCard;

class UICardBuy : public platform::Component {
 public:
  static constexpr const char* PLAIN_QUESTION = "Are you sure you wish to purchase this card?";
  static constexpr platform::Color SPONSOR_GREEN{0, 1, 0, 1};
  static constexpr platform::Color UNOWNED_TAB{0.5f, 0.5f, 0.5f, 1};

  UICardBuy() = default;
  UICardBuy(const UICardBuy&) = default;

  platform::Ref<platform::UILabel> cardLogo, description, cashAmount;
  platform::Ref<platform::UIImage> image, tab, secondImage, secondTab;
  platform::Ref<platform::UILabel> topText, bottomText;
  std::vector<platform::Ref<platform::UIImage>> wrestlerABC;
  std::vector<platform::Ref<platform::UILabel>> nameABC;
  std::vector<platform::Ref<platform::UIImage>> tabABC;
  std::vector<platform::Ref<platform::UILabel>> tabTextABC;
  platform::Ref<platform::UILabel> tabText;
  int32_t index = 0;
  platform::Ref<Shop> shop;
  // The price the dialog promised, what the shop's BuyCard then charges.
  int32_t price = 0;

  // The question for card; ownedMatches counts the player's match cards.
  static std::string Question(const BaseCard& card, int32_t ownedMatches);
  static std::string UpgradeTopText(const std::string& aName);
  static std::string UpgradeBottomText(const std::string& aName);
  // "B", "C" or "D": a later version's letter.
  static std::string VersionLetter(const WrestlerBaseCard& card);

  // Fills and shows the dialog for the card of slot at of from.
  void DisplayConfirmCard(std::shared_ptr<BaseCard> card, int32_t at, Shop* from);
  // The Buy button.
  void BuyCard();
  // The No button and the dim.
  void Close();

  std::string TypeName() const override { return "UICardBuy"; }

 private:
  void FillWrestler(const WrestlerBaseCard& card, int32_t basePrice);
  void FillGimmicks(const WrestlerBaseCard& card);
};

}  // namespace tuvex
