#pragma once
// The byte layout shared by BinaryWriter and BinaryReader: a blob is the magic "TVXB", a format
// version byte, and one root record. Every value starts with a one-byte tag; counts and lengths
// are unsigned 32-bit little-endian; a record carries its type name and its body length.
#include <cstdint>
#include <string_view>

namespace platform {

enum class BinaryTag : uint8_t {
  INT32 = 1,    // 4 bytes
  INT64 = 2,    // 8 bytes
  FLOAT32 = 3,  // 4 bytes, IEEE bit pattern
  FLOAT64 = 4,  // 8 bytes, IEEE bit pattern
  BOOL = 5,     // 1 byte, 0 or 1
  STRING = 6,   // length, bytes
  BYTES = 7,    // length, bytes
  LIST = 8,     // count, values
  SET = 9,      // count, values in strictly increasing order
  MAP = 10,     // count, key and value pairs in strictly increasing key order
  RECORD = 11,  // name length, name, body length, body
  NULL_VALUE = 12,
};

struct BinaryFormat {
  static constexpr std::string_view MAGIC = "TVXB";
  // Raised whenever the layout changes; older blobs then read as missing, never as wrong data.
  static constexpr uint8_t VERSION = 1;
  static constexpr std::size_t HEADER_SIZE = 5;
  // No schema the game saves nests this deep; the cap only bounds a hostile input's recursion.
  static constexpr int MAX_DEPTH = 64;
};

}  // namespace platform
