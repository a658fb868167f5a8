#pragma once
// Reads the game's binary object encoding against the schema the caller expects, refusing
// anything that is not exactly what BinaryWriter wrote for that schema.
//
// A record type T gives `static constexpr std::string_view RECORD_NAME` and `static
// std::optional<T> Read(BinaryReader&)`, reading its fields in the order it wrote them. The first
// mismatch (wrong tag or record name, a count or length beyond the remaining bytes, a body not
// read to its end) marks the reader failed; every later read then gives a default, so a record's
// Read needs no checks of its own and its caller sees one verdict in Ok().
#include <algorithm>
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
#include <utility>
#include <vector>

#include "platform/codecs/BinaryFormat.h"
#include "platform/codecs/BinaryTraits.h"

namespace platform {

class BinaryReader;

template <class T>
concept BinaryReadable = requires(BinaryReader& reader) {
  { T::RECORD_NAME } -> std::convertible_to<std::string_view>;
  { T::Read(reader) } -> std::same_as<std::optional<T>>;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : data(bytes), limit(bytes.size()) {}

  bool ReadHeader();

  bool Ok() const { return !failed; }
  // For a record's own checks (an enum value out of range, a broken invariant).
  void Fail() { failed = true; }
  // True when every byte has been read (trailing bytes are a mismatch).
  bool AtEnd() const { return Ok() && pos == data.size() && bodyEnds.empty(); }
  // Bytes left in the innermost open record (or the blob).
  std::size_t Remaining() const { return limit - pos; }

  int32_t ReadInt32();
  int64_t ReadInt64();
  float ReadFloat();
  double ReadDouble();
  bool ReadBool();
  std::string ReadString();
  std::vector<uint8_t> ReadBytes();
  // Consumes a null marker and gives true when one comes next; false (nothing read) otherwise.
  bool ReadNull();

  // The type name of the record that comes next, without reading it (for polymorphic lists).
  std::optional<std::string_view> PeekRecordName() const;
  bool BeginRecord(std::string_view name);
  bool EndRecord();

  template <BinaryReadable T>
  std::optional<T> ReadRecord();

  // A value of any encodable type; the type's default when the reader has failed.
  template <class T>
  T Read();

  // A list whose elements need their own reader (for example ReadOneOf).
  template <class T, class F>
  std::vector<T> ReadList(F readElement);

  // One record of any of the listed kinds, chosen by its type name, as a pointer to their common
  // base (std::shared_ptr or std::unique_ptr); nullptr for a null marker or on failure.
  template <class Ptr, class... Kinds>
  Ptr ReadOneOf();

  // Steps over the next value of any kind (a container or record whole) without decoding it.
  // Fails the reader only when the value's own framing runs past the bytes left.
  bool SkipValue();

  // One entry of a saved collection, read on its own: when readEntry does not get through it
  // (a record of another schema, a value out of range, a wrong tag), the reader steps over the
  // entry's `values` values and goes on unfailed, and the result is missing. So one odd entry
  // costs only itself; a broken frame still fails the reader.
  template <class F>
  auto ReadEntry(F readEntry, int values = 1) -> std::optional<std::invoke_result_t<F, BinaryReader&>>;

  // A list, set or map read entry by entry with ReadEntry, in stored order; an entry that did
  // not read is missing in its place. A set's order and a map's keys are not checked here: the
  // caller builds its container from what read.
  template <class E, class F>
  std::vector<std::optional<E>> ReadListEntries(F readElement);
  template <class E>
  std::vector<std::optional<E>> ReadListEntries() {
    return ReadListEntries<E>([](BinaryReader& r) { return r.Read<E>(); });
  }
  template <class E>
  std::vector<std::optional<E>> ReadSetEntries();
  template <class K, class V>
  std::vector<std::optional<std::pair<K, V>>> ReadMapEntries();

 private:
  // The fewest bytes one encoded value of T can take, to check counts before allocating.
  template <class T>
  static constexpr std::size_t MinSize() {
    if constexpr (std::is_same_v<T, bool>)
      return 2;
    else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
      return 9;
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
      return 5;
    else if constexpr (BinaryTraits::IsOptional<T>::value || BinaryTraits::IsSharedPtr<T>::value)
      return 1;
    else if constexpr (BinaryReadable<T>)
      return 10;
    else
      return 5;  // strings, byte arrays and containers: a tag and a count
  }

  bool Take(void* out, std::size_t size);
  bool Skip(std::size_t size);
  // Where the reader stands, to return to it when an entry is stepped over.
  struct Mark {
    std::size_t pos;
    std::size_t limit;
    std::size_t openRecords;
    int depth;
  };
  Mark Here() const { return {pos, limit, bodyEnds.size(), depth}; }
  void Rewind(const Mark& mark);
  // The count of a container whose entries are read one by one (each takes at least a byte).
  template <class F>
  void ForEachEntry(BinaryTag tag, F readOne);
  bool ExpectTag(BinaryTag tag);
  std::optional<BinaryTag> PeekTag() const;
  bool ReadU32(uint32_t& out);
  // Reads a container's tag and count; 0 on failure. The count is checked against what the
  // remaining bytes can hold at minSize bytes an element.
  uint32_t BeginContainer(BinaryTag tag, std::size_t minSize);
  void EndContainer() { --depth; }
  static std::size_t ReserveFor(uint32_t count) { return std::min<std::size_t>(count, 4096); }

  std::span<const uint8_t> data;
  std::size_t pos = 0;
  std::size_t limit;
  std::vector<std::size_t> bodyEnds;
  int depth = 0;
  bool failed = false;
};

template <BinaryReadable T>
std::optional<T> BinaryReader::ReadRecord() {
  if (!BeginRecord(T::RECORD_NAME)) return std::nullopt;
  std::optional<T> record = T::Read(*this);
  if (!record) Fail();
  if (!EndRecord() || failed) return std::nullopt;
  return record;
}

template <class T>
T BinaryReader::Read() {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadBool();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) <= sizeof(int32_t), "enums are read as 32-bit integers");
    return static_cast<T>(ReadInt32());
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return ReadInt32();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ReadInt64();
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return ReadDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadString();
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    return ReadBytes();
  } else if constexpr (BinaryTraits::IsVector<T>::value) {
    using E = typename T::value_type;
    return ReadList<E>([](BinaryReader& r) { return r.Read<E>(); });
  } else if constexpr (BinaryTraits::IsSet<T>::value) {
    using E = typename T::value_type;
    T out;
    const uint32_t count = BeginContainer(BinaryTag::SET, MinSize<E>());
    for (uint32_t i = 0; i < count && !failed; ++i) {
      E item = Read<E>();
      if (failed) break;
      if (!out.empty() && !out.key_comp()(*out.rbegin(), item)) {
        Fail();
        break;
      }
      out.emplace_hint(out.end(), std::move(item));
    }
    if (count) EndContainer();
    return failed ? T{} : out;
  } else if constexpr (BinaryTraits::IsMap<T>::value) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    T out;
    const uint32_t count = BeginContainer(BinaryTag::MAP, MinSize<K>() + MinSize<V>());
    for (uint32_t i = 0; i < count && !failed; ++i) {
      K key = Read<K>();
      V item = Read<V>();
      if (failed) break;
      if (!out.empty() && !out.key_comp()(out.rbegin()->first, key)) {
        Fail();
        break;
      }
      out.emplace_hint(out.end(), std::move(key), std::move(item));
    }
    if (count) EndContainer();
    return failed ? T{} : out;
  } else if constexpr (BinaryTraits::IsOptional<T>::value) {
    if (ReadNull()) return std::nullopt;
    T out = Read<typename T::value_type>();
    return failed ? T{} : out;
  } else if constexpr (BinaryTraits::IsSharedPtr<T>::value) {
    using E = typename T::element_type;
    if (ReadNull()) return nullptr;
    auto record = ReadRecord<E>();
    return record ? std::make_shared<E>(std::move(*record)) : nullptr;
  } else if constexpr (BinaryReadable<T>) {
    auto record = ReadRecord<T>();
    return record ? std::move(*record) : T{};
  } else {
    static_assert(sizeof(T) == 0, "no binary encoding for this type");
  }
}

template <class T, class F>
std::vector<T> BinaryReader::ReadList(F readElement) {
  std::vector<T> out;
  const uint32_t count = BeginContainer(BinaryTag::LIST, MinSize<T>());
  if (count == 0) return out;
  out.reserve(ReserveFor(count));
  for (uint32_t i = 0; i < count && !failed; ++i) out.push_back(readElement(*this));
  EndContainer();
  if (failed) out.clear();
  return out;
}

template <class Ptr, class... Kinds>
Ptr BinaryReader::ReadOneOf() {
  if (ReadNull()) return nullptr;
  const auto name = PeekRecordName();
  if (!name) {
    Fail();
    return nullptr;
  }
  Ptr out;
  bool matched = false;
  auto tryKind = [&]<class Kind>() {
    if (matched || *name != std::string_view(Kind::RECORD_NAME)) return;
    matched = true;
    if (auto record = ReadRecord<Kind>()) out = Ptr(std::make_unique<Kind>(std::move(*record)));
  };
  (tryKind.template operator()<Kinds>(), ...);
  if (!matched) Fail();
  return failed ? nullptr : std::move(out);
}

template <class F>
auto BinaryReader::ReadEntry(F readEntry, int values) -> std::optional<std::invoke_result_t<F, BinaryReader&>> {
  if (failed) return std::nullopt;
  const Mark start = Here();
  auto entry = readEntry(*this);
  if (!failed) return entry;
  Rewind(start);
  for (int i = 0; i < values; ++i)
    if (!SkipValue()) return std::nullopt;
  return std::nullopt;
}

template <class F>
void BinaryReader::ForEachEntry(BinaryTag tag, F readOne) {
  const uint32_t count = BeginContainer(tag, 1);
  for (uint32_t i = 0; i < count && !failed; ++i) readOne();
  if (count) EndContainer();
}

template <class E, class F>
std::vector<std::optional<E>> BinaryReader::ReadListEntries(F readElement) {
  std::vector<std::optional<E>> out;
  ForEachEntry(BinaryTag::LIST, [&] { out.push_back(ReadEntry(readElement)); });
  if (failed) out.clear();
  return out;
}

template <class E>
std::vector<std::optional<E>> BinaryReader::ReadSetEntries() {
  std::vector<std::optional<E>> out;
  ForEachEntry(BinaryTag::SET, [&] { out.push_back(ReadEntry([](BinaryReader& r) { return r.Read<E>(); })); });
  if (failed) out.clear();
  return out;
}

template <class K, class V>
std::vector<std::optional<std::pair<K, V>>> BinaryReader::ReadMapEntries() {
  std::vector<std::optional<std::pair<K, V>>> out;
  const auto readPair = [](BinaryReader& r) {
    K key = r.Read<K>();
    V value = r.Read<V>();
    return std::pair<K, V>(std::move(key), std::move(value));
  };
  ForEachEntry(BinaryTag::MAP, [&] { out.push_back(ReadEntry(readPair, 2)); });
  if (failed) out.clear();
  return out;
}

}  // namespace platform
