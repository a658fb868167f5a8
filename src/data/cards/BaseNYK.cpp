/*
 * Gathers the "SegmentText" values in a temporary object and moves them out, or gives nullopt when
 * reading fails.
 */
#include "data/cards/BaseNYK.h"

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

std::optional<std::vector<std::string>> BaseNYK::Load(std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  BaseNYK list;
  if (!reader.ReadValues(data, CATALOGUE_ROOT, "SegmentText", list.nyks)) return std::nullopt;
  return std::move(list.nyks);
}

}  // namespace tuvex
