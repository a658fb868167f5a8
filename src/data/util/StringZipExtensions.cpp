#include "data/util/StringZipExtensions.h"

#include "data/util/CodecError.h"
#include "platform/codecs/Gzip.h"
#include "platform/core/Utf8Text.h"

namespace tuvex {

std::string StringZipExtensions::Compress(std::string_view text) {
  return platform::Gzip::CompressToBase64(text);
}

std::optional<std::string> StringZipExtensions::TryDecompressToString(std::string_view text) {
  auto bytes = platform::Gzip::DecompressFromBase64(text);
  if (!bytes) return std::nullopt;
  return platform::Utf8Text::RepairOwned(std::move(*bytes));
}

std::string StringZipExtensions::DecompressToString(std::string_view text) {
  auto out = TryDecompressToString(text);
  if (!out) throw CodecError("the text is not Base64 gzip data within the size cap");
  return std::move(*out);
}

}  // namespace tuvex
