#include "player/ShowListText.h"

#include "data/Show.h"
#include "data/StringZipExtensions.h"
#include "platform/Json.h"

namespace tuvex {

using platform::Json;

std::string ShowListText::Encode(const ShowList& shows) {
  Json::Value items = Json::Value::array();
  for (const auto& show : shows) {
    if (!show) {
      items.push_back(nullptr);
      continue;
    }
    Json::Value element = Json::Value::object();
    show->WriteJson(element);
    items.push_back(std::move(element));
  }
  Json::Value root = Json::Value::object();
  root["Items"] = std::move(items);
  return StringZipExtensions::Compress(Json::Write(root));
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
