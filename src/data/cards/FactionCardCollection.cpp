/*
 * Builds the faction list in two passes: the records are read first, then each one's feud text is
 * parsed into numbers. One bad feud entry fails the whole load, so the caller gets either the full
 * list or nullopt.
 */
#include "data/cards/FactionCardCollection.h"

#include <string>

#include "data/cards/CardCollectionLoad.h"
#include "platform/core/AsciiText.h"
#include "platform/core/StrictNumber.h"

namespace tuvex {
namespace {

// "3,7, 12" into numbers; false on any part that is not one.
bool ParseFeud(std::string_view text, std::vector<int32_t>& out) {
  out.clear();
  // A blank text is a faction without feuds, not an error.
  if (platform::AsciiText::TrimSpacesAndTabs(text).empty()) return true;
  while (true) {
    const std::size_t comma = text.find(',');
    // With no comma left, substr(0, npos) takes the whole rest, so the last number is still parsed
    // before the loop returns.
    const std::string_view part = platform::AsciiText::TrimSpacesAndTabs(text.substr(0, comma));
    const auto value = platform::StrictNumber::Parse<int32_t>(part);
    if (!value) return false;
    out.push_back(*value);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::optional<std::vector<BaseFaction>> FactionCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  FactionCardCollection collection;
  const bool read =
      ReadRecords(reader, data, CARD_ITEM, collection.cardArray, [](platform::XmlRecord& r, BaseFaction& faction) {
        r.Read("Card", faction.id);
        r.Read("Name", faction.name);
        r.Read("Bonus", faction.bonus);
        r.Read("Feud", faction.feudData);
        r.Read("Text", faction.flavor);
      });
  if (!read) return std::nullopt;
  for (std::size_t i = 0; i < collection.cardArray.size(); ++i) {
    // Held by reference so that the parsed feud is already in the record when it is copied into
    // cards.
    BaseFaction& faction = collection.cardArray[i];
    if (!ParseFeud(faction.feudData, faction.feud)) {
      reader.Fail(ItemLabel(CARD_ITEM, i), "Feud",
                  "\"" + faction.feudData + "\" is not a comma-separated list of faction numbers");
      return std::nullopt;
    }
    collection.cards.push_back(faction);
  }
  return std::move(collection.cards);
}

}  // namespace tuvex
