#include "data/cards/SkitCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {

std::optional<CardMap<SkitBaseCard>> SkitCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  SkitCardCollection collection;
  DataLoader& loader = DataLoader::Instance();
  if (!LoadCards(reader, data, CardType::SKIT, &loader.exclusive, collection.cardArray, collection.cards))
    return std::nullopt;
  // Only a file that loaded whole marks its celebrities as icon characters.
  for (const auto& card : collection.cardArray) {
    if (card->icon > 0) loader.icons.insert(card->icon);
  }
  return std::move(collection.cards);
}

}  // namespace tuvex
