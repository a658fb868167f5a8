#pragma once
// The two steps every card collection's load shares: read the file's records with the XML object
// reader, then add them to the id map in file order, where a repeated id fails the load.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/catalogue/OrderedMap.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

inline constexpr std::string_view kCatalogueRoot = "data-set";
inline constexpr std::string_view kCardItem = "card";

// Reads every "card" item into a new Card through its ReadFields. False (logged) on the first bad value.
template <class Card>
bool ReadCardArray(platform::XmlObjectReader& reader, std::string_view data,
                   std::vector<std::shared_ptr<Card>>& cardArray) {
  return reader.ReadItems(data, kCatalogueRoot, kCardItem, [&cardArray](platform::XmlRecord& record) {
    auto card = std::make_shared<Card>();
    card->ReadFields(record);
    cardArray.push_back(std::move(card));
  });
}

// The log line for a repeated id, in the reader's one-line form.
inline void FailRepeatedId(platform::XmlObjectReader& reader, std::size_t index, int32_t id) {
  reader.Fail(std::string(kCardItem) + " " + std::to_string(index + 1), "Card",
              "id " + std::to_string(id) + " is already in the collection");
}

// Adds the cards in file order; stops at, and fails on, the first id that is already there.
template <class Card>
bool AddCards(platform::XmlObjectReader& reader, const std::vector<std::shared_ptr<Card>>& cardArray,
              CardMap<Card>& cards) {
  for (std::size_t i = 0; i < cardArray.size(); ++i) {
    if (!cards.Add(cardArray[i]->id, cardArray[i])) {
      FailRepeatedId(reader, i, cardArray[i]->id);
      return false;
    }
  }
  return true;
}

inline std::unordered_set<int32_t> IdSet(const std::vector<int32_t>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace tuvex
