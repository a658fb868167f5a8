/*
 * Appends tagged values to one growing byte vector in the layout BinaryReader checks. Scalars go
 * out in a single call, while records are bracketed by BeginRecord and EndRecord, because a body's
 * length is known only once it has been written. The offsets of open records form a stack, so
 * records can nest and are closed innermost first.
 */
#include "platform/codecs/BinaryWriter.h"

#include <cstring>
#include <limits>

namespace platform {

namespace {

// U must be unsigned, as the callers ensure by casting. 0x01020304 is stored as 04 03 02 01 on any
// host.
template <class U>
void AppendLittleEndian(std::vector<uint8_t>& out, U value) {
  for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void BinaryWriter::WriteHeader() {
  Raw(BinaryFormat::MAGIC.data(), BinaryFormat::MAGIC.size());
  bytes.push_back(BinaryFormat::VERSION);
}

void BinaryWriter::Tag(BinaryTag tag) { bytes.push_back(static_cast<uint8_t>(tag)); }

void BinaryWriter::U32(uint32_t value) { AppendLittleEndian(bytes, value); }

void BinaryWriter::Raw(const void* data, std::size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), p, p + size);
}

// Writes only the framing; the caller must follow it with exactly count elements, or count key and
// value pairs for a map.
void BinaryWriter::BeginContainer(BinaryTag tag, std::size_t count) {
  Tag(tag);
  U32(static_cast<uint32_t>(std::min<std::size_t>(count, std::numeric_limits<uint32_t>::max())));
}

void BinaryWriter::WriteInt32(int32_t value) {
  Tag(BinaryTag::INT32);
  AppendLittleEndian(bytes, static_cast<uint32_t>(value));
}

void BinaryWriter::WriteInt64(int64_t value) {
  Tag(BinaryTag::INT64);
  AppendLittleEndian(bytes, static_cast<uint64_t>(value));
}

void BinaryWriter::WriteFloat(float value) {
  // Copies the bits rather than converting the number, so fractions and negative zero survive.
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  Tag(BinaryTag::FLOAT32);
  AppendLittleEndian(bytes, bits);
}

void BinaryWriter::WriteDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  Tag(BinaryTag::FLOAT64);
  AppendLittleEndian(bytes, bits);
}

void BinaryWriter::WriteBool(bool value) {
  Tag(BinaryTag::BOOL);
  bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteString(std::string_view value) {
  Tag(BinaryTag::STRING);
  U32(static_cast<uint32_t>(value.size()));
  Raw(value.data(), value.size());
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> value) {
  Tag(BinaryTag::BYTES);
  U32(static_cast<uint32_t>(value.size()));
  Raw(value.data(), value.size());
}

void BinaryWriter::WriteNull() { Tag(BinaryTag::NULL_VALUE); }

void BinaryWriter::BeginRecord(std::string_view name) {
  Tag(BinaryTag::RECORD);
  U32(static_cast<uint32_t>(name.size()));
  Raw(name.data(), name.size());
  // Keeps an offset, not a pointer, since later appends may reallocate the vector.
  openRecords.push_back(bytes.size());
  U32(0);  // body length, patched by EndRecord
}

void BinaryWriter::EndRecord() {
  if (openRecords.empty()) return;
  const std::size_t at = openRecords.back();
  openRecords.pop_back();
  // The 4 bytes of the length field itself don't count: with the field at 10 and the end at 26,
  // the body is 12 bytes.
  const auto length = static_cast<uint32_t>(bytes.size() - at - 4);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(length >> (8 * i));
}

}  // namespace platform
