#pragma once
// The text encodings the compressed-string codec can hold a text's bytes in. Game texts are
// UTF-8; the others exist for texts exchanged with tools and servers that write another one.
#include <cstdint>

namespace tuvex {

enum class TextEncoding : int32_t {
  UTF8 = 0,     // without a byte-order mark; the default everywhere
  ASCII = 1,    // one byte a character; anything beyond U+007F is written "?"
  LATIN1 = 2,   // ISO 8859-1, one byte a character; anything beyond U+00FF is written "?"
  UTF16LE = 3,  // without a byte-order mark
  UTF16BE = 4,  // without a byte-order mark
  UTF32LE = 5,  // without a byte-order mark
};

}  // namespace tuvex
