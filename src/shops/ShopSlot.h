#pragma once
// One card slot of a shop: the card view it shows, the price under it and the button that asks
// to buy it. An owned card shows sold; a slot without a view (a placeholder, or a kind the shop
// draws no front for) shows nothing to buy.
#include <cstdint>
#include <memory>
#include <string>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardView;

class ShopSlot : public platform::Component {
 public:
  static constexpr const char* SOLD = "<color=#B2B2B2>SOLD!</color>";

  ShopSlot() = default;
  ShopSlot(const ShopSlot&) = default;

  platform::Ref<CardView> cardViewer;
  platform::Ref<platform::GameObject> container;
  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UILabel> price;
  platform::Ref<platform::UIButton> button;
  std::shared_ptr<BaseCard> card;
  // The price shown: the card's own, or with the upgrade surcharge of a second version.
  int32_t cost = 0;
  // Off in a shop that sells every card at its catalogue price.
  bool isSurcharge = true;

  // Replaces the slot's view with a copy of front showing card at scale; no front: an empty slot.
  void ShowCurrentCard(std::shared_ptr<BaseCard> shown, const CardView* front, float scale);
  // Shows the slot bought: SOLD and no button.
  void Purchase();
  // Prices the card again (the A card may have been trained since) and shows it.
  void UpdatePrice();

  std::string TypeName() const override { return "ShopSlot"; }
};

}  // namespace tuvex
