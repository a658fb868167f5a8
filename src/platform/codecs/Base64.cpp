/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. The decode
 * table is computed at compile time from the same alphabet the encoder indexes, so the two
 * directions can't drift apart. Both decoders share one template that sizes and fills whichever
 * container they pass; when it gives false the container may be half written, so they drop it and
 * return missing.
 */
#include "platform/codecs/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t INVALID = -1;

// Covers all 256 byte values, so a lookup needs no range check. "=" stays INVALID, which is how
// padding anywhere but at the end gets refused.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = INVALID;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
  return t;
}

constexpr std::array<int8_t, 256> DECODE = MakeDecodeTable();

template <class Out>
bool DecodeInto(std::string_view text, Out& out) {
  if (text.size() % 4 != 0) return false;
  if (text.empty()) return true;
  std::size_t padding = 0;
  if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  // Eight characters ending in "==" give 8 / 4 * 3 - 2 = 4 bytes.
  out.resize(text.size() / 4 * 3 - padding);
  auto* dst = reinterpret_cast<uint8_t*>(out.data());
  const auto* src = reinterpret_cast<const uint8_t*>(text.data());
  const std::size_t fullGroups = text.size() / 4 - (padding ? 1 : 0);
  // Any invalid character sets the sign bit of one looked-up value, so one test per group.
  for (std::size_t g = 0; g < fullGroups; ++g, src += 4, dst += 3) {
    const int32_t a = DECODE[src[0]], b = DECODE[src[1]], c = DECODE[src[2]], d = DECODE[src[3]];
    if ((a | b | c | d) < 0) return false;
    const uint32_t n = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
    dst[0] = static_cast<uint8_t>(n >> 16);
    dst[1] = static_cast<uint8_t>(n >> 8);
    dst[2] = static_cast<uint8_t>(n);
  }
  if (!padding) return true;
  // The padded group is decoded apart, as its "=" would look up as INVALID. "TQ==" gives 19 and
  // 16, so n is 0x4D0000: one byte 0x4D, low 16 bits zero. "TR==" gives 0x4D1000 and is refused.
  const int32_t a = DECODE[src[0]], b = DECODE[src[1]];
  const int32_t c = padding == 1 ? DECODE[src[2]] : 0;
  if ((a | b | c) < 0) return false;
  const uint32_t n = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6);
  dst[0] = static_cast<uint8_t>(n >> 16);
  if (padding == 1) dst[1] = static_cast<uint8_t>(n >> 8);
  // Only the canonical encoding is accepted: the bits left over after the last byte are zero.
  return (n & (padding == 1 ? 0xffu : 0xffffu)) == 0;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Rounds up to whole groups (4 bytes give 8 characters) and prefills with "=", so the tail below
  // only overwrites the characters that carry data.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* dst = out.data();
  const uint8_t* src = bytes.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, src += 3, dst += 4) {
    const uint32_t n = (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | src[2];
    dst[0] = ALPHABET[(n >> 18) & 63];
    dst[1] = ALPHABET[(n >> 12) & 63];
    dst[2] = ALPHABET[(n >> 6) & 63];
    dst[3] = ALPHABET[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // With one byte left, src[1] lies past the end of the span and must not be read.
    const uint32_t n = (uint32_t(src[0]) << 16) | (rest == 2 ? uint32_t(src[1]) << 8 : 0);
    dst[0] = ALPHABET[(n >> 18) & 63];
    dst[1] = ALPHABET[(n >> 12) & 63];
    if (rest == 2) dst[2] = ALPHABET[(n >> 6) & 63];
  }
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
  std::string out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

}  // namespace platform
