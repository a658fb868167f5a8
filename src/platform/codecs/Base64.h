#pragma once
// Standard Base64 (the "+" and "/" alphabet, "=" padding, no line breaks): the printable form in
// which ciphertexts, saved records and compressed texts are stored and sent.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);
  // Strict: missing on any character outside the alphabet (blanks and line breaks included), a
  // length that is not a multiple of 4, misplaced "=" or non-zero bits after the last byte.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
  static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace platform
