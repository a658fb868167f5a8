#include "data/cards/FactionCardCollection.h"

#include <charconv>
#include <string>

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "3,7, 12" into numbers; false on any part that is not one.
bool ParseFeud(std::string_view text, std::vector<int32_t>& out) {
  out.clear();
  if (Trimmed(text).empty()) return true;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = Trimmed(text.substr(0, comma));
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return false;
    out.push_back(value);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::optional<std::vector<BaseFaction>> FactionCardCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  FactionCardCollection collection;
  const bool read =
      ReadRecords(reader, data, kCardItem, collection.cardArray, [](platform::XmlRecord& r, BaseFaction& faction) {
        r.Read("Card", faction.id);
        r.Read("Name", faction.name);
        r.Read("Bonus", faction.bonus);
        r.Read("Feud", faction.feudData);
        r.Read("Text", faction.flavor);
      });
  if (!read) return std::nullopt;
  for (std::size_t i = 0; i < collection.cardArray.size(); ++i) {
    BaseFaction& faction = collection.cardArray[i];
    if (!ParseFeud(faction.feudData, faction.feud)) {
      reader.Fail(ItemLabel(kCardItem, i), "Feud",
                  "\"" + faction.feudData + "\" is not a comma-separated list of faction numbers");
      return std::nullopt;
    }
    collection.cards.push_back(faction);
  }
  return std::move(collection.cards);
}

}  // namespace tuvex
