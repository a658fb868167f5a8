// Outside text through the compressed-string decoder: anything but whole Base64 gzip data
// within the output cap must fail cleanly. The raw input is also tried as gzip bytes, so the
// fuzzer reaches the inflater without having to find Base64 first. The other text encodings must
// fail exactly where UTF-8 fails: reading the bytes as characters never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "data/util/CodecError.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto out = tuvex::StringZipExtensions::TryDecompressToString(text);
  try {
    auto thrown = tuvex::StringZipExtensions::DecompressToString(text);
    if (!out || thrown != *out) std::abort();
  } catch (const tuvex::CodecError&) {
    if (out) std::abort();
  }
  // Every other text encoding reads the same bytes without failing where UTF-8 reads them.
  for (const auto encoding : {tuvex::TextEncoding::ASCII, tuvex::TextEncoding::LATIN1, tuvex::TextEncoding::UTF16LE,
                              tuvex::TextEncoding::UTF16BE, tuvex::TextEncoding::UTF32LE}) {
    if (tuvex::StringZipExtensions::TryDecompressToString(text, encoding).has_value() != out.has_value()) std::abort();
  }
  auto raw = platform::Gzip::Decompress(std::span(data, size), 1u << 20);
  if (raw && raw->size() > (1u << 20)) std::abort();
  return 0;
}
