/*
 * Reads the third-party listing into an array of records and then indexes it by character number.
 * The two steps are separate so that a repeat can be reported with its position in the array.
 */
#include "data/cards/ThirdCollection.h"

#include <string>

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

std::optional<OrderedMap<int32_t, ThirdData>> ThirdCollection::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  ThirdCollection collection;
  const bool read =
      ReadRecords(reader, data, CARD_ITEM, collection.thirdArray, [](platform::XmlRecord& r, ThirdData& third) {
        r.Read("CNumber", third.characterNumber);
        r.Read("Name", third.name);
        r.Read("Tab", third.tab);
        r.Read("Type", third.wrestlerType);
      });
  if (!read) return std::nullopt;
  for (std::size_t i = 0; i < collection.thirdArray.size(); ++i) {
    const ThirdData& third = collection.thirdArray[i];
    // Add refuses a number that is already present, and one repeat rejects the whole file instead
    // of keeping the first entry.
    if (!collection.thirds.Add(third.characterNumber, third)) {
      FailRepeatedCharacter(reader, i, third.characterNumber);
      return std::nullopt;
    }
  }
  return std::move(collection.thirds);
}

}  // namespace tuvex
