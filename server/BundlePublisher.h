#pragma once
// Publishes a folder of catalogue files as the next version of the content bundle "data": the
// files go into one zip archive that the game's bundle reader accepts (every cap it checks is
// checked here first), the archive is written into each platform folder, and only then is the
// version file raised, so that a client never reads a version whose bundle is not there yet.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "server/ContentStore.h"

namespace tuvex::server {

class BundlePublisher {
 public:
  struct Result {
    bool ok = false;
    uint32_t version = 0;
    std::size_t files = 0;
    std::string error;
  };

  // Bundles every regular ".xml" file directly in source, in name order.
  static Result Publish(const std::filesystem::path& source, const ContentStore& content);
  // The zip archive of the named texts, or empty with error set.
  static std::string BuildArchive(const std::vector<std::pair<std::string, std::string>>& entries, std::string& error);
};

}  // namespace tuvex::server
