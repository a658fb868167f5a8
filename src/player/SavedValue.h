#pragma once
// The root record of one saved value: a set, list or map stored in the binary encoding under a
// name of its own, so that a blob written for one kind of value (a stable list, say) never
// decodes as another (a finisher map), even when both come back from the server.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/codecs/BinaryReader.h"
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

template <RecordName Name, class T>
struct SavedValue {
  static constexpr std::string_view RECORD_NAME = Name.View();
  T value{};

  void Write(platform::BinaryWriter& writer) const { writer.Write(value); }
  static std::optional<SavedValue> Read(platform::BinaryReader& reader) {
    SavedValue out;
    out.value = reader.Read<T>();
    if (!reader.Ok()) return std::nullopt;
    return out;
  }
};

}  // namespace tuvex
