/*
 * Folds, compares, trims and splits text byte by byte, without consulting the locale. Trimming and
 * splitting copy no characters: their results view the caller's text, which must outlive them.
 */
#include "platform/core/AsciiText.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The empty tests guard front() and back(): an all-blank text is used up by the first loop, and
// the second then does nothing.
template <class Trimmed>
std::string_view TrimWhile(std::string_view text, Trimmed trimmed) {
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string AsciiText::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

bool AsciiText::EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int AsciiText::HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view AsciiText::TrimBlanks(std::string_view text) { return TrimWhile(text, IsBlank); }

std::string_view AsciiText::TrimSpacesAndTabs(std::string_view text) { return TrimWhile(text, IsSpaceOrTab); }

std::vector<std::string_view> AsciiText::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const auto at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    // This return must precede the step past the separator, since npos + 1 wraps to 0 and the loop
    // would never end. "a,,b" gives "a", "" and "b".
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace platform
