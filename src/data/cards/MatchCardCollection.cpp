#include "data/cards/MatchCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {

std::optional<CardMap<MatchBaseCard>> MatchCardCollection::Load(std::string_view data, bool /*isExclusive*/,
                                                                 std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  MatchCardCollection collection;
  if (!ReadCardArray(reader, data, collection.cardArray)) return std::nullopt;
  const auto exclusive = IdSet(DataLoader::Instance().exclusive);
  for (const auto& card : collection.cardArray) {
    card->cardType = CardType::MATCH;
    card->stringID = std::to_string(card->id);
    card->isExclusive = exclusive.count(card->id) != 0;
  }
  if (!AddCards(reader, collection.cardArray, collection.cards)) return std::nullopt;
  return std::move(collection.cards);
}

}  // namespace tuvex
