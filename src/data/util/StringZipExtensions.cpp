/*
 * Packs text into Base64 gzip data and unpacks it again. UTF-8 goes straight through the Gzip
 * helpers, while the other encodings pass through code points, by Encode on the way in and Decode
 * on the way out. Unpacking returns missing at the first step that fails, and DecompressToString
 * turns that into a CodecError. Bytes that do not fit the encoding are no failure: they are
 * replaced and the rest is still read.
 */
#include "data/util/StringZipExtensions.h"

#include <span>
#include <vector>

#include "data/util/CodecError.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Gzip.h"
#include "platform/core/Utf8Text.h"

namespace tuvex {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

void PutUnit(std::vector<uint8_t>& out, uint32_t unit, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    // Big-endian order writes the highest byte first: 0x20AC in two bytes is 20 AC, and
    // little-endian gives AC 20.
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out.push_back(static_cast<uint8_t>(unit >> shift));
  }
}

// The inverse of PutUnit. It does not check the range, so callers must ensure that at + size stays
// within bytes.
uint32_t GetUnit(std::span<const uint8_t> bytes, std::size_t at, int size, bool bigEndian) {
  uint32_t unit = 0;
  for (int i = 0; i < size; ++i) {
    const int shift = 8 * (bigEndian ? size - 1 - i : i);
    unit |= uint32_t{bytes[at + static_cast<std::size_t>(i)]} << shift;
  }
  return unit;
}

void PutUtf16(std::vector<uint8_t>& out, char32_t c, bool bigEndian) {
  if (c < 0x10000) return PutUnit(out, c, 2, bigEndian);
  // Splits the 20 bits above 0x10000 into two surrogates: U+1F600 leaves 0xF600, whose upper ten
  // bits 0x3D give D83D and lower ten bits 0x200 give DE00.
  const char32_t v = c - 0x10000;
  PutUnit(out, 0xD800 + (v >> 10), 2, bigEndian);
  PutUnit(out, 0xDC00 + (v & 0x3FF), 2, bigEndian);
}

// The UTF-8 text's characters as bytes of the encoding; invalid UTF-8 bytes are dropped.
std::vector<uint8_t> Encode(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::UTF8) return {text.begin(), text.end()};
  std::vector<uint8_t> out;
  out.reserve(text.size());
  for (char32_t c : platform::Utf8Text::ToCodepoints(text)) {
    switch (encoding) {
      case TextEncoding::ASCII: out.push_back(c < 0x80 ? static_cast<uint8_t>(c) : uint8_t{'?'}); break;
      case TextEncoding::LATIN1: out.push_back(c < 0x100 ? static_cast<uint8_t>(c) : uint8_t{'?'}); break;
      case TextEncoding::UTF16LE: PutUtf16(out, c, false); break;
      case TextEncoding::UTF16BE: PutUtf16(out, c, true); break;
      case TextEncoding::UTF32LE: PutUnit(out, c, 4, false); break;
      // UTF-8 has already returned above; this case only completes the switch.
      case TextEncoding::UTF8: break;
    }
  }
  return out;
}

std::u32string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  std::u32string out;
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const uint32_t unit = GetUnit(bytes, i, 2, bigEndian);
    if (unit < 0xD800 || unit > 0xDFFF) {
      out.push_back(unit);
      continue;
    }
    const bool high = unit < 0xDC00;
    // The second unit's last byte is at i + 3. When it does not exist, next stays 0, which is no
    // low surrogate, so the unit counts as unpaired.
    const bool pairFollows = i + 3 < bytes.size();
    const uint32_t next = pairFollows ? GetUnit(bytes, i + 2, 2, bigEndian) : 0;
    if (high && next >= 0xDC00 && next <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step below skips the second
      // unit.
      out.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
      i += 2;
      continue;
    }
    // An unpaired surrogate uses up only its own two bytes, so the unit after it is read afresh:
    // D83D 0041 gives U+FFFD and then "A".
    out.push_back(REPLACEMENT);
  }
  if (i < bytes.size()) out.push_back(REPLACEMENT);  // an odd byte at the end
  return out;
}

std::u32string DecodeUtf32(std::span<const uint8_t> bytes) {
  std::u32string out;
  std::size_t i = 0;
  for (; i + 3 < bytes.size(); i += 4) {
    const uint32_t unit = GetUnit(bytes, i, 4, false);
    const bool valid = unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
    out.push_back(valid ? unit : REPLACEMENT);
  }
  // One to three leftover bytes give a single U+FFFD between them.
  if (i < bytes.size()) out.push_back(REPLACEMENT);
  return out;
}

// The encoding's bytes as UTF-8 text.
std::string Decode(std::span<const uint8_t> bytes, TextEncoding encoding) {
  std::u32string characters;
  switch (encoding) {
    case TextEncoding::UTF8:
      return platform::Utf8Text::Repair(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case TextEncoding::ASCII:
      for (uint8_t b : bytes) characters.push_back(b < 0x80 ? b : U'?');
      break;
    case TextEncoding::LATIN1:
      // Latin-1 byte values equal their code points, so E9 is U+00E9 and no byte needs replacing.
      for (uint8_t b : bytes) characters.push_back(b);
      break;
    case TextEncoding::UTF16LE: characters = DecodeUtf16(bytes, false); break;
    case TextEncoding::UTF16BE: characters = DecodeUtf16(bytes, true); break;
    case TextEncoding::UTF32LE: characters = DecodeUtf32(bytes); break;
  }
  return platform::Utf8Text::FromCodepoints(characters);
}

}  // namespace

std::string StringZipExtensions::Compress(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::UTF8) return platform::Gzip::CompressToBase64(text);
  return platform::Base64::Encode(platform::Gzip::Compress(Encode(text, encoding)));
}

std::optional<std::string> StringZipExtensions::TryDecompressToString(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::UTF8) {
    auto bytes = platform::Gzip::DecompressFromBase64(text);
    if (!bytes) return std::nullopt;
    return platform::Utf8Text::RepairOwned(std::move(*bytes));
  }
  const auto compressed = platform::Base64::Decode(text);
  if (!compressed) return std::nullopt;
  const auto bytes = platform::Gzip::Decompress(*compressed);
  if (!bytes) return std::nullopt;
  return Decode(*bytes, encoding);
}

std::string StringZipExtensions::DecompressToString(std::string_view text, TextEncoding encoding) {
  auto out = TryDecompressToString(text, encoding);
  if (!out) throw CodecError("the text is not Base64 gzip data within the size cap");
  return std::move(*out);
}

}  // namespace tuvex
