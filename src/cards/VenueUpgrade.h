#pragma once
// The venue upgrade card: the confirmation the collection screen shows when the player grows a
// venue from its back. It names the venue, the size step, the new crowd capacity and the price
// in cash, and on yes pays and grows the venue.
#include <cstdint>
#include <memory>
#include <string>

#include "data/cards/VenueBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class VenueUpgrade : public platform::Component {
 public:
  static constexpr double CLOSE_DELAY = 1;

  VenueUpgrade() = default;
  VenueUpgrade(const VenueUpgrade&) = default;

  platform::Ref<platform::UILabel> cardLogo;
  platform::Ref<platform::UILabel> cashAmount;
  platform::Ref<platform::UILabel> description;
  platform::Ref<platform::UIImage> image;
  platform::Ref<platform::UIButton> yes;
  platform::Ref<platform::UIButton> no;
  int32_t price = 0;
  std::shared_ptr<VenueBaseCard> card;

  // Builds the card, hidden, under parent.
  static VenueUpgrade* Build(platform::GameObject* parent);

  // The price caption: thousands as "$ 6k", below that "$ 500".
  static std::string PriceText(int32_t price);
  static std::string_view SizeName(VenueBaseCard::VenueSize size);

  // Fills the card for the venue's next size and shows it. A venue at Max has no next size: no
  // price is shown and yes stays locked.
  void DisplayConfirmCard(std::shared_ptr<VenueBaseCard> venue);
  // Pays the price and grows the venue; the card then hides itself after a second.
  void BuyCard();
  void Close();

  std::string TypeName() const override { return "VenueUpgrade"; }

 private:
  static platform::Routine CloseLater(VenueUpgrade* self);
  void SetButtons(bool interactable);
  bool hasStep_ = false;
};

}  // namespace tuvex
