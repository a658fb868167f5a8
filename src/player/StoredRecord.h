#pragma once
// A saved record in the key-value store, kept as the binary encoding's text: the one way the
// player state reads a record back and writes it.
#include <optional>
#include <string_view>

#include "data/util/Helper.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

class StoredRecord {
 public:
  // The record stored under key; none when the key is missing, not a text, or not a blob written
  // for this record type (the last one logged, the others are a fresh install's normal state).
  // Entries of a collection that did not read are logged by count.
  template <class Record>
  static std::optional<Record> Load(std::string_view key) {
    const std::string text = platform::KeyValueStore::Instance().GetString(key);
    if (text.empty()) return std::nullopt;
    auto record = Helper::Deserialize<Record>(text);
    if (!record) {
      platform::Log("the saved value {} is unreadable: its default is used", key);
      return record;
    }
    if constexpr (requires { record->skipped; }) {
      if (record->skipped > 0)
        platform::Log("the saved value {}: {} of its entries did not read, the rest is used", key, record->skipped);
    }
    return record;
  }

  template <class Record>
  static void Save(std::string_view key, const Record& record) {
    platform::KeyValueStore::Instance().SetString(key, Helper::Serialize(record));
  }
};

}  // namespace tuvex
