/*
 * Shows what the next size of a venue costs and brings, and carries out the upgrade when the
 * player confirms. DisplayConfirmCard has to run first: it keeps the venue, the price and whether
 * a larger size exists, and BuyCard works from those values. A purchase locks both buttons,
 * upgrades the venue, takes the cash and saves, then hides the card after a short delay.
 */
#include "cards/VenueUpgrade.h"

#include <optional>

#include "cards/CardViewBackVenue.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/format/Format.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"

namespace tuvex {
namespace {

using Size = VenueBaseCard::VenueSize;

// Steps one size up. The largest size, like any value not listed, gives no next size, which turns
// the purchase off.
std::optional<Size> NextSize(Size size) {
  switch (size) {
    case Size::Small: return Size::Medium;
    case Size::Medium: return Size::Large;
    case Size::Large: return Size::Max;
    default: return std::nullopt;
  }
}

}  // namespace

// Looks the name up in the venue's own table and falls back to "Max" for a size the table does not
// hold.
std::string_view VenueUpgrade::SizeName(Size size) {
  for (const auto& member : VenueBaseCard::VENUE_SIZE_NAMES)
    if (member.value == size) return member.name;
  return "Max";
}

std::string VenueUpgrade::PriceText(int32_t price) {
  const platform::Culture& us = platform::Culture::EnUs();
  // Dividing by 1000.0 keeps the fraction: 2500 becomes "$ 2.5k", while 999 stays "$ 999". The
  // fixed culture keeps the decimal point the same on each device.
  if (price >= 1000) return "$ " + platform::Format::Shortest(price / 1000.0, us) + "k";
  return "$ " + platform::Format::Number(price, "N0", us);
}

void VenueUpgrade::DisplayConfirmCard(std::shared_ptr<VenueBaseCard> venue) {
  card = std::move(venue);
  if (!card) {
    platform::Log("VenueUpgrade.DisplayConfirmCard: no venue given; the card stays shut");
    return;
  }
  const std::optional<Size> next = NextSize(card->currentSize);
  hasStep_ = next.has_value();
  if (next) {
    const int32_t capacity = card->CapacityOf(*next);
    // The price covers only the added capacity. With a multiplier of 2, going from 500 to 1500
    // costs 2 * 1000 = 2000, shown as "$ 2k".
    price = card->cashMultiplier * (capacity - card->currentCapacity);
    if (platform::UILabel* label = cashAmount.Get()) label->SetText(PriceText(price));
    if (platform::UILabel* label = description.Get())
      label->SetText("Size: " + std::string(SizeName(card->currentSize)) + " to " + std::string(SizeName(*next)) +
                     "\nCrowd Capacity: " + std::to_string(card->currentCapacity) + " to " + std::to_string(capacity));
  } else {
    // A venue at its largest has nothing to buy: an old price must not stay on show.
    platform::Log("VenueUpgrade.DisplayConfirmCard: venue " + std::to_string(card->id) +
                  " is at its largest size; no upgrade offered");
    if (platform::UILabel* label = cashAmount.Get()) label->SetText("");
  }
  if (platform::UILabel* label = cardLogo.Get()) label->SetText(card->Name());
  if (platform::UIImage* picture = image.Get()) picture->SetSprite(CardArt::Picture(card->HeadshotImage(), *card));
  SetButtons(true);
  // Must follow SetButtons, which has just enabled both buttons; the other way round, a venue at
  // its largest would get an active confirm button.
  if (platform::UIButton* confirm = yes.Get()) confirm->SetInteractable(hasStep_);
  GetGameObject()->SetActive(true);
}

void VenueUpgrade::BuyCard() {
  // The buttons lock at the first tap, so a second tap before the card hides pays nothing.
  if (platform::UIButton* confirm = yes.Get(); confirm && !confirm->Interactable()) return;
  // Both are checked, because a call without a venue clears `card` but leaves hasStep_ from the
  // showing before.
  if (!card || !hasStep_) {
    platform::Log("VenueUpgrade.BuyCard: no upgrade step shown; nothing paid");
    return;
  }
  PlayerController* player = UIController::Player();
  if (!player) return;
  // The cash is compared before anything changes, so a refusal leaves the venue and the money as
  // they were.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    Close();
    return;
  }
  SetButtons(false);
  // The upgrade comes before SaveMyCards, so that the saved cards include the new size.
  card->Upgrade();
  // The target is set before AddCash, from the place of the price label on screen.
  if (platform::UILabel* label = cashAmount.Get())
    player->SetCashTarget(platform::Transform::Of(label->GetGameObject())->Position());
  player->AddCash(-price);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  player->SaveMyCards();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
  // If a venue card back is found, it is given the upgraded venue so that its figures can follow.
  if (auto* back = platform::Engine::Current().FindObjectOfType<CardViewBackVenue>()) back->UpgradeBackInfo(card);
  // Off screen there is no second to wait through.
  if (!GetGameObject()->ActiveInHierarchy()) return Close();
  StartRoutine(CloseLater(this));
}

// Waits while the card is still on show, then hides it. The Ref is taken before the wait and
// checked after it, as the object may be gone by then.
platform::Routine VenueUpgrade::CloseLater(VenueUpgrade* self) {
  platform::Ref<VenueUpgrade> ref(self);
  co_await platform::WaitForSeconds(CLOSE_DELAY);
  if (VenueUpgrade* s = ref.Get()) s->Close();
}

// Hides the card without destroying it; the next DisplayConfirmCard enables the buttons again and
// shows it.
void VenueUpgrade::Close() { GetGameObject()->SetActive(false); }

// Switches both buttons together, so neither can be tapped during the closing delay.
void VenueUpgrade::SetButtons(bool interactable) {
  if (platform::UIButton* b = yes.Get()) b->SetInteractable(interactable);
  if (platform::UIButton* b = no.Get()) b->SetInteractable(interactable);
}

}  // namespace tuvex
