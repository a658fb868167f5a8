#pragma once
// Content bundles: zip archives fetched by address and version into the content cache
// (DataDir()/bundles/<name>/<version>.zip), checked against hard caps and held in memory, so
// that the game can read named texts (the card catalogue) out of them.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace platform {

class Bundles {
 public:
  static constexpr std::size_t MAX_ENTRIES = 1024;
  static constexpr std::size_t MAX_ENTRY_BYTES = 16u << 20;
  static constexpr std::size_t MAX_TOTAL_BYTES = 128u << 20;
  static constexpr std::size_t MAX_RATIO = 100;
  // Below this many bytes an entry may compress better than MAX_RATIO: a few kilobytes of
  // repeated text do, and that size cannot hurt anyone.
  static constexpr std::size_t RATIO_FREE_BYTES = 64u << 10;

  // Loads bundle name at version128 (hex, up to 32 digits): the cached copy of that version
  // when it passes the checks, else a download (a failing cached copy is deleted first).
  // expectedSha256 (hex, optional) is checked against the whole file. The handle completes in
  // a later Http::Pump; on success the bundle's texts are available through LoadText.
  static std::shared_ptr<HttpRequest> RequestBundle(std::string_view url, std::string_view name,
                                                    std::string_view version128, std::string_view expectedSha256 = {});
  // Deletes every cached version of name except keepVersion; false when one could not go.
  static bool ClearOtherCachedVersions(std::string_view name, std::string_view keepVersion);
  // The text of entry asset from the loaded bundles: the exact entry name first, then an entry
  // whose file name is asset, then one whose file name without extension is asset.
  static std::optional<std::string> LoadText(std::string_view asset);
  static void UnloadAllBundles();
  static bool IsLoaded(std::string_view name);
  // True when the content cache folder exists or could be made.
  static bool CacheReady();

  // Where version of name is cached; empty when name or version is not acceptable.
  static std::optional<std::filesystem::path> CachedPath(std::string_view name, std::string_view version128);
};

}  // namespace platform
