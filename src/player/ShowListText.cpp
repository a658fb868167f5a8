#include "player/ShowListText.h"

#include "data/Show.h"
#include "data/StringZipExtensions.h"
#include "platform/Json.h"

namespace tuvex {

using platform::Json;

std::string ShowListText::Encode(const ShowList& shows) {
  // Each show is written on its own, so only one show's tree is alive at a time.
  std::string json = "{\"Items\":[";
  Json::Value element;
  for (std::size_t i = 0; i < shows.size(); ++i) {
    if (i > 0) json += ',';
    if (!shows[i]) {
      json += "null";
      continue;
    }
    element = Json::Value::object();
    shows[i]->WriteJson(element);
    json += Json::Write(element);
  }
  json += "]}";
  return StringZipExtensions::Compress(json);
}

std::optional<ShowList> ShowListText::Decode(std::string_view text) {
  const auto json = StringZipExtensions::TryDecompressToString(text);
  if (!json) return std::nullopt;
  const auto root = Json::Parse(*json);
  if (!root || !root->is_object()) return std::nullopt;
  ShowList shows;
  const Json::Value* items = Json::Find(*root, "Items");
  if (!items || items->is_null()) return shows;
  if (!items->is_array()) return std::nullopt;
  shows.reserve(items->size());
  for (const auto& element : *items) {
    if (element.is_null()) {
      shows.push_back(nullptr);
    } else if (element.is_object()) {
      shows.push_back(std::make_shared<Show>(Show::ReadJson(element)));
    } else {
      return std::nullopt;
    }
  }
  return shows;
}

}  // namespace tuvex
