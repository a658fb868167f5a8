#pragma once
// The compressed-string encoding of show lists, calendars and achievement texts: UTF-8, gzip,
// then Base64. Decompression refuses more than 32 MiB of output as malformed input.
#include <optional>
#include <string>
#include <string_view>

namespace tuvex {

class StringZipExtensions {
 public:
  // The text's UTF-8 bytes as one gzip stream, in Base64. An empty text gives a valid empty
  // stream.
  static std::string Compress(std::string_view text);
  // Missing when the text is not Base64, the bytes are not whole gzip data, or the output
  // passes the cap. Invalid UTF-8 in the output reads as U+FFFD. No bytes at all give "".
  static std::optional<std::string> TryDecompressToString(std::string_view text);
  // As TryDecompressToString, throwing CodecError where that gives missing.
  static std::string DecompressToString(std::string_view text);
};

}  // namespace tuvex
