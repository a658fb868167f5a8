#pragma once
// The content store served under "/Tuvex54/": "promo.jpg" and, in each platform folder
// ("Android/", "iOS/"), the bundle's version file "data.manifest" and the bundle "data". Only
// those five paths are ever served out of the folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tuvex::server {

class ContentStore {
 public:
  static constexpr std::string_view BUNDLE = "data";
  static constexpr std::string_view MANIFEST = "data.manifest";
  static constexpr std::string_view PROMO_IMAGE = "promo.jpg";
  static constexpr std::array<std::string_view, 2> PLATFORM_FOLDERS = {"Android", "iOS"};

  struct File {
    std::string bytes;
    std::string contentType;
  };

  explicit ContentStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // The file at path below "/Tuvex54/" (for example "iOS/data.manifest"); missing for any other
  // path and for a file that is not there.
  std::optional<File> Read(std::string_view path) const;
  // The highest published version over the platform folders; missing before the first publish.
  std::optional<uint32_t> Version() const;
  // A manifest text as the game reads it: an unsigned 32-bit decimal, blanks around allowed.
  static std::optional<uint32_t> ParseManifest(std::string_view text);

  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace tuvex::server
