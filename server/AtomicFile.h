#pragma once
// Writes a whole file so that a reader (or a crash) sees either the old file or the new one:
// the bytes go to a private file beside it, are flushed to disk, and are renamed over it.
#include <filesystem>
#include <string_view>

namespace tuvex::server {

class AtomicFile {
 public:
  // False (logged) when any step fails; the old file is then untouched.
  static bool Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace tuvex::server
