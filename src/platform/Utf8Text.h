#pragma once
// UTF-8 checks shared by the codecs: which bytes form one valid character, and a repair that
// puts U+FFFD in place of each invalid byte (as a lenient text decoder does).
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
};

}  // namespace platform
