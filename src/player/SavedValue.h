#pragma once
// The root record of one saved value: a set, list or map stored in the binary encoding under a
// name of its own, so that a blob written for one kind of value (a stable list, say) never
// decodes as another (a finisher map), even when both come back from the server.
//
// A collection is read entry by entry: an entry that does not read costs only itself. A list's
// positions carry meaning (a stable's faction id, a roster slot, a show number), so an unreadable
// list entry keeps its place as the element's empty value; a set or map simply goes without it.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryTraits.h"
#include "platform/codecs/BinaryWriter.h"

namespace tuvex {

// A compile-time text usable as a template argument.
template <std::size_t N>
struct RecordName {
  char text[N]{};
  constexpr RecordName(const char (&from)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = from[i];
  }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

// Reads the stored collection into `value` entry by entry, as above (any other type whole);
// gives the count of entries that did not read.
template <class T>
std::size_t ReadEntries(platform::BinaryReader& reader, T& value) {
  using platform::BinaryTraits;
  std::size_t skipped = 0;
  if constexpr (BinaryTraits::IsVector<T>::value) {
    for (auto& entry : reader.ReadListEntries<typename T::value_type>()) {
      if (!entry) ++skipped;
      value.push_back(entry ? std::move(*entry) : typename T::value_type{});
    }
  } else if constexpr (BinaryTraits::IsSet<T>::value) {
    for (auto& entry : reader.ReadSetEntries<typename T::value_type>()) {
      if (entry)
        value.insert(std::move(*entry));
      else
        ++skipped;
    }
  } else if constexpr (BinaryTraits::IsMap<T>::value) {
    for (auto& entry : reader.ReadMapEntries<typename T::key_type, typename T::mapped_type>()) {
      if (entry)
        value.insert(std::move(*entry));
      else
        ++skipped;
    }
  } else {
    value = reader.Read<T>();
  }
  return skipped;
}

template <RecordName Name, class T>
struct SavedValue {
  static constexpr std::string_view RECORD_NAME = Name.View();
  T value{};
  // Entries of the stored collection that did not read (left empty in a list, left out of a set
  // or map); never saved.
  std::size_t skipped = 0;

  void Write(platform::BinaryWriter& writer) const { writer.Write(value); }
  static std::optional<SavedValue> Read(platform::BinaryReader& reader) {
    SavedValue out;
    out.skipped = ReadEntries(reader, out.value);
    if (!reader.Ok()) return std::nullopt;
    return out;
  }
};

}  // namespace tuvex
