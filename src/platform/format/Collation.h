#pragma once
// Sort order for names shown in lists, as en-US collation orders them: letters compare without
// regard to case first (so "adam" < "Bob" < "carl"), lower case before upper case only breaks
// ties; blanks and punctuation sort before digits, digits before letters. Exact for ASCII;
// other characters sort after the letters by code point.
#include <string>
#include <string_view>

namespace platform {

class Collation {
 public:
  // Negative, zero or positive as a sorts before, with or after b; zero only for equal texts.
  static int Compare(std::string_view a, std::string_view b);
  static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
  // The heading a name is listed under: its first character, upper-cased (ASCII and Latin-1
  // letters); "" for an empty name.
  static std::string LetterIndex(std::string_view name);
};

}  // namespace platform
