#pragma once
// One place on a card shop's shelf: the card on offer (a card view built inside the slot), its
// name, its price or the sold mark, the buy button and, on the shelves that grade their cards,
// a rarity badge. The shop fills, refreshes and marks its slots; the slot never takes money.
// An owned card shows greyed and sold; a shop with nothing left shows its placeholder card.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cards/CardView.h"
#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewShop : public platform::Component {
 public:
  // The card scales of the shelves: the regular and exclusive shops, the X-factor shop and the
  // showcase. A scale above SHOWCASE_FROM marks a showcase slot.
  static constexpr float REGULAR_SCALE = 0.339f;
  static constexpr float XFACTOR_SCALE = 0.414f;
  static constexpr float SHOWCASE_SCALE = 0.8f;
  static constexpr float SHOWCASE_FROM = 0.5f;
  // The slot height the regular card scale was measured against.
  static constexpr float REFERENCE_HEIGHT = 246.74f;
  // The showcase card drifts this far and back, over this long each way.
  static constexpr float FLOAT_BY = 8;
  static constexpr double FLOAT_TIME = 5;
  static constexpr const char* SOLD = "<color=#B2B2B2>SOLD!</color>";
  static constexpr const char* ALL_COLLECTED =
      "You've collected all Showcase cards for now.\n\nStay tuned for when more are added!";
  // The faction font entry of every card that is neither a wrestler nor an X-factor.
  static constexpr int CARD_FONT = 20;

  CardViewShop() = default;
  CardViewShop(const CardViewShop&) = default;

  platform::Ref<CardView> cardViewer;
  platform::Ref<platform::RectTransform> container;
  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UILabel> price;
  platform::Ref<platform::UIButton> button;
  // Absent from the shelves that do not grade their cards.
  platform::Ref<platform::UIImage> rarity;
  std::array<std::string, 3> grades;
  std::string placeholder;
  std::string oldversion;
  std::string dflt;
  std::shared_ptr<BaseCard> card;
  int32_t cost = 0;
  bool isExclusive = false;
  // Off on a shelf that sells at the catalogue price alone (the early-access shelf), so that the
  // slot never shows more than the purchase takes.
  bool surcharged = true;
  // The layer over the slot that dims a sold or placeholder card.
  platform::Ref<platform::GameObject> dimming;

  // A hidden slot template under parent, with a rarity badge when graded.
  static CardViewShop* Template(platform::GameObject* parent, bool graded);

  // Puts the card into the slot as a copy of cardViewer (the kind's front, or null for an empty
  // slot) at the shelf's card scale, then marks it sold or offers it.
  void ShowCurrentCard(std::shared_ptr<BaseCard> shown, CardView* prefab, float scale);
  // Greys nothing by itself: shows the sold mark, takes the button's image and taps, dims.
  void Purchase();
  // Prices the card (a showcase price, a second version's surcharge) and opens the button.
  void Sell();
  // Follows the player's progress with a second version's first version; only the price moves.
  void UpdatePrice();
  // The negated local x of the slot, where its shelf stands centred on it.
  float LocalX() const;

  // "$ 2.5k" from 1000 on, "$ 999" below.
  static std::string PriceText(int32_t amount);
  // The card's base price in this slot plus, where the shelf charges it, a second version's
  // surcharge.
  int32_t CurrentPrice() const;

  std::string TypeName() const override { return "CardViewShop"; }

 private:
  void DressLabel();
  void SetDimmed(bool on);
  void ShowPlaceholderFace();
  // The slot's own picture behind the card.
  platform::UIImage* OwnImage() const;
};

}  // namespace tuvex
