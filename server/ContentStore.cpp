/*
 * Reads published files from one directory by matching the requested path against fixed names, and
 * works out the newest published version from the manifests. Both routes load files through
 * ReadWhole, which applies a size limit, and report a file they cannot use as missing rather than
 * as an error. Nothing is cached, so a newly published file shows at the next call.
 */
#include "server/ContentStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/net/Http.h"

namespace tuvex::server {

namespace {

namespace fs = std::filesystem;

// The size is compared with cap before anything is loaded. A directory, an absent file and one
// over the cap all give the same empty result.
std::optional<std::string> ReadWhole(const fs::path& file, std::size_t cap) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto size = fs::file_size(file, ec);
  if (ec || size > cap) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<uint32_t> ContentStore::ParseManifest(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  uint32_t version = 0;
  // from_chars skips no blanks and takes no sign, hence the trimming above. "17\n" gives 17; "17
  // b" fails because end stops early, and 4294967296 fails as out of range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return version;
}

std::optional<ContentStore::File> ContentStore::Read(std::string_view path) const {
  if (path == PROMO_IMAGE) {
    auto bytes = ReadWhole(dir_ / PROMO_IMAGE, platform::Http::IMAGE_CAP);
    if (!bytes) return std::nullopt;
    return File{std::move(*bytes), "image/jpeg"};
  }
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view folder = path.substr(0, slash);
  // Everything after the first slash is the name, so "iOS/x/data" yields "x/data", which equals
  // neither allowed name and is refused without opening a file.
  const std::string_view name = path.substr(slash + 1);
  if (std::find(PLATFORM_FOLDERS.begin(), PLATFORM_FOLDERS.end(), folder) == PLATFORM_FOLDERS.end()) {
    return std::nullopt;
  }
  const fs::path file = dir_ / folder / name;
  if (name == MANIFEST) {
    auto bytes = ReadWhole(file, 64);
    if (!bytes) return std::nullopt;
    return File{std::move(*bytes), "text/plain"};
  }
  if (name == BUNDLE) {
    auto bytes = ReadWhole(file, platform::Http::BUNDLE_CAP);
    if (!bytes) return std::nullopt;
    return File{std::move(*bytes), "application/octet-stream"};
  }
  return std::nullopt;
}

std::optional<uint32_t> ContentStore::Version() const {
  std::optional<uint32_t> newest;
  for (const std::string_view folder : PLATFORM_FOLDERS) {
    auto text = ReadWhole(dir_ / folder / MANIFEST, 64);
    if (!text) continue;
    auto version = ParseManifest(*text);
    // A folder whose manifest is absent or malformed is passed over: with 12 in one and 14 in the
    // other the answer is 14, with only the 12 readable it is 12.
    if (version && (!newest || *version > *newest)) newest = version;
  }
  return newest;
}

}  // namespace tuvex::server
