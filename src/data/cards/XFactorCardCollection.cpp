/*
 * Reads the X-factor XML into a temporary collection and hands back only its id map.
 */
#include "data/cards/XFactorCardCollection.h"

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

std::optional<CardMap<XFactorBaseCard>> XFactorCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  XFactorCardCollection collection;
  if (!LoadCards(reader, data, CardType::XFACTOR, nullptr, collection.cardArray, collection.cards)) return std::nullopt;
  // A member is not moved implicitly on return, hence the explicit move.
  return std::move(collection.cards);
}

}  // namespace tuvex
