/*
 * Walks a byte span with a cursor, checking each tag and length before moving on. The record and
 * container templates in the header are built on these calls. They share pos, the limit of the
 * innermost open record, the stack of outer limits and the nesting depth, so each successful
 * BeginRecord needs its EndRecord. A failure is sticky: reads keep refusing until Rewind clears
 * it, which ReadEntry uses to step over one bad entry.
 */
#include "platform/codecs/BinaryReader.h"

#include <cstring>

namespace platform {

// Compares size with what is left instead of adding it to pos, so a huge size can't wrap around.
// On failure neither out nor pos changes.
bool BinaryReader::Take(void* out, std::size_t size) {
  if (failed || size > Remaining()) {
    failed = true;
    return false;
  }
  if (size) std::memcpy(out, data.data() + pos, size);
  pos += size;
  return true;
}

bool BinaryReader::Skip(std::size_t size) {
  if (failed || size > Remaining()) {
    failed = true;
    return false;
  }
  pos += size;
  return true;
}

// Shrinking bodyEnds drops the records opened since the mark. This holds only if the entry didn't
// close a record that was already open at the mark, because its saved limit would be gone.
void BinaryReader::Rewind(const Mark& mark) {
  failed = false;
  pos = mark.pos;
  limit = mark.limit;
  bodyEnds.resize(mark.openRecords);
  depth = mark.depth;
}

// Scalars, strings and records are jumped by their size, so a record's body is never looked into;
// only containers are walked, since they store a count and no byte length.
bool BinaryReader::SkipValue() {
  const auto tag = PeekTag();
  if (!tag) {
    failed = true;
    return false;
  }
  ++pos;
  uint32_t length = 0;
  switch (*tag) {
    case BinaryTag::INT32:
    case BinaryTag::FLOAT32: return Skip(4);
    case BinaryTag::INT64:
    case BinaryTag::FLOAT64: return Skip(8);
    case BinaryTag::BOOL: return Skip(1);
    case BinaryTag::NULL_VALUE: return true;
    case BinaryTag::STRING:
    case BinaryTag::BYTES: return ReadU32(length) && Skip(length);
    case BinaryTag::RECORD: return ReadU32(length) && Skip(length) && ReadU32(length) && Skip(length);
    case BinaryTag::LIST:
    case BinaryTag::SET:
    case BinaryTag::MAP: {
      if (!ReadU32(length)) return false;
      // Widened to 64 bits before doubling: a map count of 0x80000000 would otherwise wrap to 0
      // values and pass the check below.
      const uint64_t values = *tag == BinaryTag::MAP ? uint64_t{length} * 2 : length;
      // Every value takes at least its tag byte, which bounds the walk by what is left.
      if (values > Remaining() || depth >= BinaryFormat::MAX_DEPTH) {
        failed = true;
        return false;
      }
      ++depth;
      for (uint64_t i = 0; i < values && !failed; ++i) SkipValue();
      --depth;
      return !failed;
    }
  }
  // Reached by a byte that is no known tag; its size is unknown, so there is no way to step over
  // it.
  failed = true;
  return false;
}

std::optional<BinaryTag> BinaryReader::PeekTag() const {
  if (failed || Remaining() == 0) return std::nullopt;
  return static_cast<BinaryTag>(data[pos]);
}

bool BinaryReader::ExpectTag(BinaryTag tag) {
  // An empty optional also differs from tag, so running out of bytes fails here too.
  if (PeekTag() != tag) {
    failed = true;
    return false;
  }
  ++pos;
  return true;
}

bool BinaryReader::ReadU32(uint32_t& out) {
  uint8_t b[4];
  if (!Take(b, sizeof b)) return false;
  out = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
  return true;
}

bool BinaryReader::ReadHeader() {
  char magic[4];
  uint8_t version = 0;
  if (!Take(magic, sizeof magic) || !Take(&version, 1)) return false;
  if (std::string_view(magic, sizeof magic) != BinaryFormat::MAGIC || version != BinaryFormat::VERSION) {
    failed = true;
  }
  return !failed;
}

int32_t BinaryReader::ReadInt32() {
  uint32_t v = 0;
  if (!ExpectTag(BinaryTag::INT32) || !ReadU32(v)) return 0;
  return static_cast<int32_t>(v);
}

int64_t BinaryReader::ReadInt64() {
  uint8_t b[8];
  if (!ExpectTag(BinaryTag::INT64) || !Take(b, sizeof b)) return 0;
  uint64_t v = 0;
  // Starts at the last byte, the most significant one, so the result doesn't depend on the host's
  // byte order.
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
  return static_cast<int64_t>(v);
}

float BinaryReader::ReadFloat() {
  uint32_t bits = 0;
  if (!ExpectTag(BinaryTag::FLOAT32) || !ReadU32(bits)) return 0;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

double BinaryReader::ReadDouble() {
  uint8_t b[8];
  if (!ExpectTag(BinaryTag::FLOAT64) || !Take(b, sizeof b)) return 0;
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

bool BinaryReader::ReadBool() {
  uint8_t v = 0;
  if (!ExpectTag(BinaryTag::BOOL) || !Take(&v, 1)) return false;
  if (v > 1) {
    failed = true;
    return false;
  }
  return v == 1;
}

std::string BinaryReader::ReadString() {
  uint32_t length = 0;
  if (!ExpectTag(BinaryTag::STRING) || !ReadU32(length)) return {};
  // Checked before the string is built, so a false length can't cause a large allocation.
  if (length > Remaining()) {
    failed = true;
    return {};
  }
  std::string out(reinterpret_cast<const char*>(data.data() + pos), length);
  pos += length;
  return out;
}

std::vector<uint8_t> BinaryReader::ReadBytes() {
  uint32_t length = 0;
  if (!ExpectTag(BinaryTag::BYTES) || !ReadU32(length)) return {};
  if (length > Remaining()) {
    failed = true;
    return {};
  }
  std::vector<uint8_t> out(data.begin() + pos, data.begin() + pos + length);
  pos += length;
  return out;
}

// Another tag is not a failure here: the caller goes on to read the actual value.
bool BinaryReader::ReadNull() {
  if (PeekTag() != BinaryTag::NULL_VALUE) return false;
  ++pos;
  return true;
}

// The 5 bytes are the tag and the name length. The view points into the input, so it lives only as
// long as those bytes do.
std::optional<std::string_view> BinaryReader::PeekRecordName() const {
  if (PeekTag() != BinaryTag::RECORD || Remaining() < 5) return std::nullopt;
  const uint8_t* p = data.data() + pos + 1;
  const uint32_t length = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
  if (length > Remaining() - 5) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(p + 4), length);
}

bool BinaryReader::BeginRecord(std::string_view name) {
  const auto actual = PeekRecordName();
  if (!actual || *actual != name || depth >= BinaryFormat::MAX_DEPTH) {
    failed = true;
    return false;
  }
  pos += 5 + name.size();
  uint32_t bodyLength = 0;
  if (!ReadU32(bodyLength)) return false;
  if (bodyLength > Remaining()) {
    failed = true;
    return false;
  }
  // Narrowing the limit keeps reads inside this body. With pos at 20 and a body of 12, limit
  // becomes 32 and the outer limit waits on the stack.
  bodyEnds.push_back(limit);
  limit = pos + bodyLength;
  ++depth;
  return true;
}

bool BinaryReader::EndRecord() {
  if (bodyEnds.empty()) {
    failed = true;
    return false;
  }
  // A body must be read exactly: leftover bytes mean the schema is not the one that wrote it.
  if (pos != limit) failed = true;
  // Restores the outer state even after a failure, so limit, bodyEnds and depth stay in step.
  pos = limit;
  limit = bodyEnds.back();
  bodyEnds.pop_back();
  --depth;
  return !failed;
}

// Gives 0 for an empty container as well as on failure, and raises depth only for a non-zero
// count; callers must therefore call EndContainer only then. With 12 bytes left and a minSize of
// 5, a count of 3 is refused because 12 / 5 = 2. minSize must not be 0.
uint32_t BinaryReader::BeginContainer(BinaryTag tag, std::size_t minSize) {
  uint32_t count = 0;
  if (!ExpectTag(tag) || !ReadU32(count)) return 0;
  if (count == 0) return 0;
  if (count > Remaining() / minSize || depth >= BinaryFormat::MAX_DEPTH) {
    failed = true;
    return 0;
  }
  ++depth;
  return count;
}

}  // namespace platform
