#include "data/cards/XFactorCardCollection.h"

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

std::optional<CardMap<XFactorBaseCard>> XFactorCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  XFactorCardCollection collection;
  if (!ReadCardArray(reader, data, collection.cardArray)) return std::nullopt;
  for (const auto& card : collection.cardArray) {
    card->cardType = CardType::XFACTOR;
    card->stringID = std::to_string(card->id);
  }
  if (!AddCards(reader, collection.cardArray, collection.cards)) return std::nullopt;
  return std::move(collection.cards);
}

}  // namespace tuvex
