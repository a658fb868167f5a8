#pragma once
// ASCII-only text helpers for keys, tags, names and numbers the game reads: case folding that
// leaves every non-ASCII byte alone (so UTF-8 passes through) and trimming of ASCII blanks.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AsciiText {
 public:
  static constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
  static std::string Lower(std::string_view text);
  static bool EqualsNoCase(std::string_view a, std::string_view b);
  // 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
  static int HexDigitValue(char c);
  // Without the blanks at either end: space, and tab to carriage return (what std::isspace
  // takes in the "C" locale).
  static std::string_view TrimBlanks(std::string_view text);
  // Without the spaces and tabs at either end.
  static std::string_view TrimSpacesAndTabs(std::string_view text);
  // The pieces between every separator, empty ones included: n separators give n + 1 pieces
  // ("" gives one empty piece). The pieces view the text.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace platform
