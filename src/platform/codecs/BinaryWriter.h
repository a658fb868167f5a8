#pragma once
// Writes records in the game's own binary object encoding (layout in BinaryFormat.h).
//
// A record type T gives `static constexpr std::string_view RECORD_NAME` and `void
// Write(BinaryWriter&) const`, writing its fields in a fixed order with Write(field); containers,
// optionals and nested records are handled here. A std::shared_ptr field is written as its
// static type: lists of several kinds go through WriteList with each kind's own writer.
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/codecs/BinaryFormat.h"
#include "platform/codecs/BinaryTraits.h"

namespace platform {

class BinaryWriter;

template <class T>
concept BinaryWritable = requires(const T& record, BinaryWriter& writer) {
  { T::RECORD_NAME } -> std::convertible_to<std::string_view>;
  record.Write(writer);
};

class BinaryWriter {
 public:
  void WriteHeader();

  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteBool(bool value);
  void WriteString(std::string_view value);
  void WriteBytes(std::span<const uint8_t> value);
  void WriteNull();

  // For polymorphic records, whose virtual writer opens the record under its own kind's name.
  void BeginRecord(std::string_view name);
  void EndRecord();

  template <BinaryWritable T>
  void WriteRecord(const T& record) {
    BeginRecord(T::RECORD_NAME);
    record.Write(*this);
    EndRecord();
  }

  // A list whose elements need their own writer (for example base pointers to several kinds).
  template <class Range, class F>
  void WriteList(const Range& items, F writeItem) {
    BeginContainer(BinaryTag::LIST, items.size());
    for (const auto& item : items) writeItem(*this, item);
  }

  template <class T>
  void Write(const T& value);

  const std::vector<uint8_t>& Bytes() const { return bytes; }
  std::vector<uint8_t> TakeBytes() { return std::move(bytes); }

 private:
  void Tag(BinaryTag tag);
  void U32(uint32_t value);
  void Raw(const void* data, std::size_t size);
  void BeginContainer(BinaryTag tag, std::size_t count);

  std::vector<uint8_t> bytes;
  std::vector<std::size_t> openRecords;
};

template <class T>
void BinaryWriter::Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteBool(value);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) <= sizeof(int32_t), "enums are written as 32-bit integers");
    WriteInt32(static_cast<int32_t>(value));
  } else if constexpr (std::is_same_v<T, int32_t>) {
    WriteInt32(value);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    WriteInt64(value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteDouble(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    WriteString(value);
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    WriteBytes(value);
  } else if constexpr (BinaryTraits::IsVector<T>::value) {
    BeginContainer(BinaryTag::LIST, value.size());
    for (const auto& item : value) Write(item);
  } else if constexpr (BinaryTraits::IsSet<T>::value) {
    BeginContainer(BinaryTag::SET, value.size());
    for (const auto& item : value) Write(item);
  } else if constexpr (BinaryTraits::IsMap<T>::value) {
    BeginContainer(BinaryTag::MAP, value.size());
    for (const auto& [key, item] : value) {
      Write(key);
      Write(item);
    }
  } else if constexpr (BinaryTraits::IsOptional<T>::value || BinaryTraits::IsSharedPtr<T>::value) {
    if (value) {
      Write(*value);
    } else {
      WriteNull();
    }
  } else if constexpr (BinaryWritable<T>) {
    WriteRecord(value);
  } else {
    static_assert(sizeof(T) == 0, "no binary encoding for this type");
  }
}

}  // namespace platform
