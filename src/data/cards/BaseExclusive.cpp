/*
 * Reads the "ID" values through a temporary object and moves the list out to the caller, or gives
 * nullopt when reading fails.
 */
#include "data/cards/BaseExclusive.h"

#include <string>

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

std::optional<std::vector<int32_t>> BaseExclusive::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  BaseExclusive exclusive;
  if (!reader.ReadValues(data, CATALOGUE_ROOT, "ID", exclusive.ids)) return std::nullopt;
  return std::move(exclusive.ids);
}

}  // namespace tuvex
