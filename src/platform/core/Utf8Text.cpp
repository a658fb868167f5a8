/*
 * Walks byte strings one UTF-8 character at a time, with CharLength as the judge of what is valid.
 * On a 0 from it, IsValid gives up, while Repair and ToCodepoints move on by a single byte and so
 * pick up again at the next good character. DecodeAt and Append do no checks of their own: the
 * first needs a length from CharLength, the second writes a surrogate or too large a value as it
 * comes.
 */
#include "platform/core/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace platform {

std::size_t Utf8Text::CharLength(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return 1;
  std::size_t n;
  // The range allowed for the second byte. Four lead bytes narrow it below; later bytes take the
  // full 80 to BF.
  unsigned char lo = 0x80, hi = 0xbf;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    n = 2;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    n = 3;
    // A lower second byte would encode a value below U+0800, which fits in two bytes.
    if (b0 == 0xe0) lo = 0xa0;
    // ED 9F BF is U+D7FF; a higher second byte would give a surrogate.
    if (b0 == 0xed) hi = 0x9f;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    n = 4;
    // F0 90 80 80 is U+10000, the first value that needs four bytes.
    if (b0 == 0xf0) lo = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (b0 == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  // Has to precede the reads below, which would otherwise run past the end of a cut character.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  }
  return n;
}

bool Utf8Text::IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Runs of plain ASCII, the bulk of saved texts, are passed eight bytes at a time.
    while (i + 8 <= text.size()) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      // The mask picks the top bit of each of the eight bytes, set in any non-ASCII byte, so byte
      // order does not matter.
      if ((word & 0x8080808080808080ull) != 0) break;
      i += 8;
    }
    // The fast loop can stop exactly at the end, where CharLength returns 0 and good text would be
    // called invalid.
    if (i >= text.size()) break;
    const std::size_t n = CharLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Utf8Text::RepairOwned(std::string&& text) {
  if (IsValid(text)) return std::move(text);
  return Repair(std::string_view(text));
}

std::string Utf8Text::Repair(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  // Each bad byte grows from one byte to three, so the spare 16 cover eight repairs before the
  // buffer must grow.
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    if (n == 0) {
      out.append("\xEF\xBF\xBD");
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

char32_t Utf8Text::DecodeAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  switch (length) {
    case 1: return b(0);
    // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    case 2: return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    case 3: return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    default: return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
  }
}

void Utf8Text::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC splits into 2, 02 and 2C, written as E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string Utf8Text::ToCodepoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    out += DecodeAt(text, i, n);
    i += n;
  }
  return out;
}

std::string Utf8Text::FromCodepoints(std::u32string_view codepoints) {
  std::string out;
  for (char32_t c : codepoints) Append(out, c);
  return out;
}

}  // namespace platform
