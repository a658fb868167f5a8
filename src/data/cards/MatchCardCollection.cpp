/*
 * Turns the text of the match file into a map of match cards by handing the parse to LoadCards,
 * then moves the finished map out of a temporary collection.
 */
#include "data/cards/MatchCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {

std::optional<CardMap<MatchBaseCard>> MatchCardCollection::Load(std::string_view data, bool /*isExclusive*/,
                                                                std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  MatchCardCollection collection;
  if (!LoadCards(reader, data, CardType::MATCH, &DataLoader::Instance().exclusive, collection.cardArray,
                 collection.cards))
    return std::nullopt;
  // The explicit move is needed because a member of a local object is not moved implicitly.
  return std::move(collection.cards);
}

}  // namespace tuvex
