/*
 * Orders text by comparing lists of weights built from its bytes, and finds the heading letter for
 * a name. Compare works in three stages, each used only when the one before ties: primary weights
 * ignoring case, then case, then raw bytes. The weight table is built at compile time. Bytes from
 * 0x80 up are weighed one by one, so non-ASCII characters sort after all ASCII letters in byte
 * order.
 */
#include "platform/format/Collation.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

// Blanks, then punctuation and symbols in the common collation order, then digits, letters.
constexpr std::string_view BLANKS = "\t\n\v\f\r ";
// The position in this string is the sort order; moving a character changes how text sorts.
constexpr std::string_view PUNCTUATION = "_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";

constexpr int IGNORABLE = -1;
// The bases keep the groups apart: blanks and punctuation take 0 to 37, digits 100 to 109, letters
// 200 to 225.
constexpr int DIGIT_BASE = 100;
constexpr int LETTER_BASE = 200;
constexpr int OTHER_BASE = 300;

// Primary weight of one byte; control characters weigh nothing.
constexpr std::array<int, 256> BuildPrimary() {
  std::array<int, 256> weights{};
  for (int c = 0; c < 256; ++c)
    weights[static_cast<std::size_t>(c)] = c < 0x20 || c == 0x7F ? IGNORABLE : OTHER_BASE + c;
  int next = 0;
  // Must follow the first loop, which marks tab and the line breaks as ignorable.
  for (const char c : BLANKS) weights[static_cast<unsigned char>(c)] = next++;
  for (const char c : PUNCTUATION) weights[static_cast<unsigned char>(c)] = next++;
  for (int c = '0'; c <= '9'; ++c) weights[static_cast<std::size_t>(c)] = DIGIT_BASE + (c - '0');
  for (int c = 'a'; c <= 'z'; ++c) {
    weights[static_cast<std::size_t>(c)] = LETTER_BASE + (c - 'a');
    weights[static_cast<std::size_t>(c - 'a' + 'A')] = LETTER_BASE + (c - 'a');
  }
  return weights;
}

constexpr std::array<int, 256> PRIMARY = BuildPrimary();

bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

struct Keys {
  std::vector<int> primary;
  std::vector<bool> upper;  // the case of each weighted character, for the tie-break
};

Keys KeysOf(std::string_view text) {
  Keys keys;
  keys.primary.reserve(text.size());
  keys.upper.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Skipped in both lists, so primary and upper stay aligned index by index.
    if (PRIMARY[c] == IGNORABLE) continue;
    keys.primary.push_back(PRIMARY[c]);
    keys.upper.push_back(IsUpper(c));
  }
  return keys;
}

template <class T>
int CompareSequences(const std::vector<T>& a, const std::vector<T>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  // When one list is the start of the other, the shorter sorts first: "ab" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int Collation::Compare(std::string_view a, std::string_view b) {
  const Keys ka = KeysOf(a);
  const Keys kb = KeysOf(b);
  // "a" against "B" is settled here, 200 against 201. "ab" and "aB" tie and go on to the case
  // check, which puts "ab" first.
  if (const int primary = CompareSequences(ka.primary, kb.primary)) return primary;
  if (const int tertiary = CompareSequences(ka.upper, kb.upper)) return tertiary;  // false (lower) first
  // Texts that differ only in ignored control characters get this far; the byte comparison keeps 0
  // for identical strings.
  if (a == b) return 0;
  return a < b ? -1 : 1;
}

std::string Collation::LetterIndex(std::string_view name) {
  if (name.empty()) return {};
  const auto first = static_cast<unsigned char>(name[0]);
  if (first < 0x80) {
    const char c = static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first);
    return std::string(1, c);
  }
  // A UTF-8 sequence: keep the whole first character; Latin-1 small letters (U+00E0..U+00FE,
  // not the division sign) have their capital 0x20 below.
  std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  // A sequence cut off at the end of the name must not count bytes that are not there.
  length = std::min(length, name.size());
  std::string letter(name.substr(0, length));
  if (length == 2 && first == 0xC3) {
    const auto second = static_cast<unsigned char>(letter[1]);
    // For example, bytes C3 A9 (é) become C3 89 (É).
    if (second >= 0xA0 && second <= 0xBE && second != 0xB7) letter[1] = static_cast<char>(second - 0x20);
  }
  return letter;
}

}  // namespace platform
