#pragma once
// gzip (RFC 1952): compressed show lists and achievement texts travel and are kept in this form.
// Written by libdeflate; read by libdeflate in one call when the stream is a single member whose
// stated size is within the output cap, else by zlib in chunks under the cap, so a small hostile
// input cannot make a huge allocation.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Gzip {
 public:
  static constexpr std::size_t MAX_OUTPUT = 32u << 20;

  // A complete gzip stream (header, deflate data, trailer), one member.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
  static std::vector<uint8_t> Compress(std::string_view data);
  // Missing on anything but whole gzip members (concatenated members are joined), and when the
  // output would pass maxOutput. Zero input bytes give zero output bytes.
  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> data,
                                                        std::size_t maxOutput = MAX_OUTPUT);
  static std::optional<std::string> DecompressToString(std::span<const uint8_t> data,
                                                       std::size_t maxOutput = MAX_OUTPUT);

  // A text's bytes (UTF-8 as given) to gzip, then Base64.
  static std::string CompressToBase64(std::string_view text);
  // Base64 to gzip to bytes; missing when either layer is malformed or the cap is passed.
  static std::optional<std::string> DecompressFromBase64(std::string_view text, std::size_t maxOutput = MAX_OUTPUT);
};

}  // namespace platform
