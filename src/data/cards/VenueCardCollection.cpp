/*
 * Loads the venue file and completes its cards with starting seats, price and rent through a
 * callback given to LoadCards. Price depends on the seats, so the callback sets those first.
 */
#include "data/cards/VenueCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

#include <limits>

#include "platform/core/Log.h"

namespace tuvex {
namespace {

// Multiplier times seats; a file whose numbers overflow gets the highest price, not a negative one.
int32_t Price(const VenueBaseCard& card) {
  // Widening one factor first makes the product 64-bit: 50000 times 50000 gives 2500000000, which
  // is then capped at 2147483647 instead of overflowing.
  const int64_t price = static_cast<int64_t>(card.cashMultiplier) * card.currentCapacity;
  if (price > std::numeric_limits<int32_t>::max() || price < std::numeric_limits<int32_t>::min()) {
    platform::LogWarning("Venue {}: price {} does not fit, capped", card.id, price);
    // The cap keeps the sign, so a product that is too low becomes the smallest value.
    return price > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(price);
}

}  // namespace

std::optional<CardMap<VenueBaseCard>> VenueCardCollection::Load(std::string_view data, bool /*isExclusive*/,
                                                                std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  VenueCardCollection collection;
  const auto seatsAndPrice = [](VenueBaseCard& card) {
    card.currentCapacity = card.CapacityOf(card.size);
    // A venue for which CheckVenue holds costs nothing, whatever its multiplier.
    card.cashCost = DataLoader::CheckVenue(card.id) ? 0 : Price(card);
    card.costToPlay = card.currentCapacity / 20;
  };
  // No exclusive set is passed for venues, unlike the match and mic spot loaders.
  if (!LoadCards<VenueBaseCard>(reader, data, CardType::VENUE, nullptr, collection.cardArray, collection.cards,
                                seatsAndPrice))
    return std::nullopt;
  return std::move(collection.cards);
}

}  // namespace tuvex
