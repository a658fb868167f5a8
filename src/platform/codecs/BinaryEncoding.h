#pragma once
// Whole blobs of the binary object encoding: a header and one root record, as bytes or as
// Base64 text. The root's type name is checked on reading, so a blob saved for one record type
// never decodes as another.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/Base64.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"

namespace platform {

template <BinaryWritable T>
std::vector<uint8_t> SerializeToBytes(const T& root) {
  BinaryWriter writer;
  writer.WriteHeader();
  writer.WriteRecord(root);
  return writer.TakeBytes();
}

template <BinaryWritable T>
std::string SerializeToBase64(const T& root) {
  return Base64::Encode(SerializeToBytes(root));
}

// Missing on any mismatch, trailing bytes included; an exception from a record's own Read is
// caught here and also gives missing.
template <BinaryReadable T>
std::optional<T> DeserializeFromBytes(std::span<const uint8_t> bytes) {
  try {
    BinaryReader reader(bytes);
    if (!reader.ReadHeader()) return std::nullopt;
    std::optional<T> root = reader.ReadRecord<T>();
    if (!root || !reader.AtEnd()) return std::nullopt;
    return root;
  } catch (...) {
    return std::nullopt;
  }
}

template <BinaryReadable T>
std::optional<T> DeserializeFromBase64(std::string_view text) {
  auto bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return DeserializeFromBytes<T>(*bytes);
}

}  // namespace platform
