/*
 * Loads the mic spot file into a card map through LoadCards, giving it the loader's exclusive set,
 * and returns nothing when that call reports failure.
 */
#include "data/cards/MicSpotCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {

std::optional<CardMap<MicSpotBaseCard>> MicSpotCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  MicSpotCardCollection collection;
  if (!LoadCards(reader, data, CardType::MIC_SPOT, &DataLoader::Instance().exclusive, collection.cardArray,
                 collection.cards))
    return std::nullopt;
  return std::move(collection.cards);
}

}  // namespace tuvex
