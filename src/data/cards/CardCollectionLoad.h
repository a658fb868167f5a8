#pragma once
// The steps every catalogue collection's load shares: read the file's records with the XML object
// reader, then add them to the id map in file order, where a repeated id fails the load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/cards/CardType.h"
#include "data/catalogue/OrderedMap.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

inline constexpr std::string_view CATALOGUE_ROOT = "data-set";
inline constexpr std::string_view CARD_ITEM = "card";

// Reads every item into a new value that fill(record, value) sets, in file order. False (logged)
// on the first bad value.
template <class T, class Fill>
bool ReadRecords(platform::XmlObjectReader& reader, std::string_view data, std::string_view item, std::vector<T>& out,
                 Fill fill) {
  bool reserved = false;
  return reader.ReadItems(data, CATALOGUE_ROOT, item, [&reader, &out, &fill, &reserved](platform::XmlRecord& record) {
    // Room for the whole file at the first item, and each value filled where it stays: the
    // records can be large, and moving them as the array grows cost more than reading some.
    if (!reserved) {
      out.reserve(out.size() + reader.ItemCount());
      reserved = true;
    }
    fill(record, out.emplace_back());
  });
}

// Reads every "card" item into a new Card through its ReadFields. False (logged) on the first bad value.
template <class Card>
bool ReadCardArray(platform::XmlObjectReader& reader, std::string_view data,
                   std::vector<std::shared_ptr<Card>>& cardArray) {
  return ReadRecords(reader, data, CARD_ITEM, cardArray, [](platform::XmlRecord& record, std::shared_ptr<Card>& card) {
    card = std::make_shared<Card>();
    card->ReadFields(record);
  });
}

// The name of the item at index (from 0) in the reader's log lines: "card 3".
inline std::string ItemLabel(std::string_view item, std::size_t index) {
  return std::string(item) + " " + std::to_string(index + 1);
}

// The log line for a repeated id, in the reader's one-line form.
inline void FailRepeatedId(platform::XmlObjectReader& reader, std::size_t index, int32_t id) {
  reader.Fail(ItemLabel(CARD_ITEM, index), "Card", "id " + std::to_string(id) + " is already in the collection");
}

// The log line for a character number that a file lists twice.
inline void FailRepeatedCharacter(platform::XmlObjectReader& reader, std::size_t index, int32_t characterNumber) {
  reader.Fail(ItemLabel(CARD_ITEM, index), "CNumber",
              "character " + std::to_string(characterNumber) + " is already in the file");
}

// Adds the cards in file order; stops at, and fails on, the first id that is already there.
template <class Card>
bool AddCards(platform::XmlObjectReader& reader, const std::vector<std::shared_ptr<Card>>& cardArray,
              CardMap<Card>& cards) {
  cards.reserve(cards.size() + cardArray.size());
  for (std::size_t i = 0; i < cardArray.size(); ++i) {
    if (!cards.Add(cardArray[i]->id, cardArray[i])) {
      FailRepeatedId(reader, i, cardArray[i]->id);
      return false;
    }
  }
  return true;
}

inline std::unordered_set<int32_t> IdSet(const std::vector<int32_t>& ids) { return {ids.begin(), ids.end()}; }

// A card file's whole load: reads the cards, gives each the kind, its id as text and, for the
// kinds sold in the exclusive shops (exclusiveIds given), its exclusive flag, lets prepare add the
// kind's own values, then adds them to the id map. False (logged) when the file does not read or
// repeats an id.
template <class Card>
bool LoadCards(platform::XmlObjectReader& reader, std::string_view data, CardType type,
               const std::vector<int32_t>* exclusiveIds, std::vector<std::shared_ptr<Card>>& cardArray,
               CardMap<Card>& cards, const std::function<void(Card&)>& prepare = {}) {
  if (!ReadCardArray(reader, data, cardArray)) return false;
  const auto exclusive = exclusiveIds ? IdSet(*exclusiveIds) : std::unordered_set<int32_t>{};
  for (const auto& card : cardArray) {
    card->cardType = type;
    card->stringID = std::to_string(card->id);
    if (exclusiveIds) card->isExclusive = exclusive.count(card->id) != 0;
    if (prepare) prepare(*card);
  }
  return AddCards(reader, cardArray, cards);
}

}  // namespace tuvex
