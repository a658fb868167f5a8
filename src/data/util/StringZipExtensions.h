#pragma once
// The compressed-string encoding of show lists, calendars and achievement texts: the text's bytes
// (UTF-8 unless another encoding is asked for), gzip, then Base64. Decompression refuses more
// than 32 MiB of output as malformed input.
#include <optional>
#include <string>
#include <string_view>

#include "data/util/TextEncoding.h"

namespace tuvex {

class StringZipExtensions {
 public:
  // The (UTF-8) text's bytes in the encoding as one gzip stream, in Base64. An empty text gives a
  // valid empty stream; a character the encoding cannot hold is written "?".
  static std::string Compress(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
  // Missing when the text is not Base64, the bytes are not whole gzip data, or the output
  // passes the cap. The bytes are read in the encoding and given back as UTF-8; what does not
  // decode reads as U+FFFD ("?" for a byte above 127 in ASCII). No bytes at all give "".
  static std::optional<std::string> TryDecompressToString(std::string_view text,
                                                          TextEncoding encoding = TextEncoding::UTF8);
  // As TryDecompressToString, throwing CodecError where that gives missing.
  static std::string DecompressToString(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
};

}  // namespace tuvex
