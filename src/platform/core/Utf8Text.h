#pragma once
// UTF-8 helpers shared by the codecs and the text widgets: which bytes form one valid character,
// a repair that puts U+FFFD in place of each invalid byte (as a lenient text decoder does), and
// the conversion between characters and code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf8Text {
 public:
  // Length (1 to 4) of the valid UTF-8 character at text[at], or 0 when none starts there
  // (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
  static std::size_t CharLength(std::string_view text, std::size_t at);
  static bool IsValid(std::string_view text);
  static std::string Repair(std::string_view text);
  // The same, keeping the text's own buffer when it is already valid.
  static std::string RepairOwned(std::string&& text);
  // The code point of the valid character of length bytes (from CharLength) at text[at].
  static char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t length);
  static void Append(std::string& out, char32_t codepoint);
  // Every valid character's code point; invalid bytes are dropped.
  static std::u32string ToCodepoints(std::string_view text);
  static std::string FromCodepoints(std::u32string_view codepoints);
};

}  // namespace platform
