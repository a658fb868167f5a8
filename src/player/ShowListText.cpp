#include "player/ShowListText.h"

#include "data/show/Show.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/core/Log.h"

namespace tuvex {

namespace {

// About what one finished weekly show takes as text, so that a long list grows its buffer rarely.
constexpr std::size_t TYPICAL_SHOW_TEXT = 2048;

}  // namespace

std::string ShowListText::Encode(const ShowList& shows) { return StringZipExtensions::Compress(ToJson(shows)); }

std::optional<ShowList> ShowListText::Decode(std::string_view text) {
  const auto json = StringZipExtensions::TryDecompressToString(text);
  if (!json) return std::nullopt;
  return FromJson(*json);
}

std::string ShowListText::ToJson(const ShowList& shows) {
  // Streamed rather than built as a tree: a late game's list is hundreds of shows.
  std::string json;
  json.reserve(16 + shows.size() * TYPICAL_SHOW_TEXT);
  platform::JsonWriter out(json);
  out.BeginObject();
  out.Key("Items");
  out.BeginArray();
  for (const auto& show : shows) {
    if (show)
      show->WriteJson(out);
    else
      out.Null();
  }
  out.EndArray();
  out.EndObject();
  return json;
}

std::optional<ShowList> ShowListText::FromJson(std::string_view json) {
  using Kind = platform::JsonReader::Kind;
  platform::JsonReader in(json);
  if (in.Peek() != Kind::OBJECT) return std::nullopt;
  // Of a repeated "Items" key only the last counts, as in a tree; a list it replaces may have
  // been unreadable without making the text so.
  enum class Items { MISSING, READ, UNREADABLE } items = Items::MISSING;
  ShowList shows;
  in.EnterObject();
  std::string_view key;
  while (in.NextField(key)) {
    if (key != "Items") {
      in.Skip();
      continue;
    }
    shows.clear();
    const Kind kind = in.Peek();
    if (kind == Kind::NULL_VALUE) {
      in.Skip();
      items = Items::READ;
      continue;
    }
    if (kind != Kind::ARRAY) {
      in.Skip();
      items = Items::UNREADABLE;
      continue;
    }
    items = Items::READ;
    in.EnterArray();
    std::size_t odd = 0;
    while (in.NextElement()) {
      if (in.Peek() == Kind::OBJECT) {
        shows.push_back(std::make_shared<Show>(Show::ReadJson(in)));
        continue;
      }
      // An entry that is no show costs only itself; it stays as an empty show in its place,
      // since a show's index is its date.
      if (in.Peek() != Kind::NULL_VALUE) ++odd;
      shows.push_back(nullptr);
      in.Skip();
    }
    if (odd > 0)
      platform::Log("a saved show list: {} of its entries are no show and are left empty in their places", odd);
  }
  if (!in.Finish() || items == Items::UNREADABLE) return std::nullopt;
  return shows;
}

}  // namespace tuvex
