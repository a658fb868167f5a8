#include "platform/system/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct PathOverrides {
  std::optional<fs::path> data;
  std::optional<fs::path> config;
  std::optional<fs::path> content;
};

PathOverrides& Overrides() {
  static PathOverrides overrides;
  return overrides;
}

fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

// The XDG variables only count when they hold an absolute path; anything else means the default.
fs::path XdgDir(const char* variable, const fs::path& fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && *value == '/') return fs::path(value);
  return HomeDir() / fallbackUnderHome;
}

// Makes the folder on first use of each distinct location, so callers can write into it at once
// (a failure is logged once per location, not on every call).
fs::path Ensured(fs::path dir, fs::path& lastEnsured) {
  if (lastEnsured != dir) {
    EnsurePrivateDir(dir);
    lastEnsured = dir;
  }
  return dir;
}

}  // namespace

fs::path DataDir() {
  static fs::path lastEnsured;
  return Ensured(Overrides().data ? *Overrides().data : XdgDir("XDG_DATA_HOME", ".local/share") / "tuvex", lastEnsured);
}

fs::path ConfigDir() {
  static fs::path lastEnsured;
  return Ensured(Overrides().config ? *Overrides().config : XdgDir("XDG_CONFIG_HOME", ".config") / "tuvex",
                 lastEnsured);
}

fs::path ContentDir() {
  if (Overrides().content) return *Overrides().content;
  if (const char* env = std::getenv("TUVEX_CONTENT_DIR"); env && *env) return fs::path(env);
  std::error_code ec;
  fs::path besideExecutable = ExecutableDir() / "content";
  if (fs::is_directory(besideExecutable, ec)) return besideExecutable;
  return fs::path(TUVEX_SOURCE_DIR) / "content";
}

fs::path ExecutableDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
      LogWarning("cannot find the executable's folder ({}); using the working folder", ec.message());
      return fs::current_path(ec);
    }
    return exe.parent_path();
  }();
  return dir;
}

void SetDataDir(std::optional<fs::path> dir) { Overrides().data = std::move(dir); }
void SetConfigDir(std::optional<fs::path> dir) { Overrides().config = std::move(dir); }
void SetContentDir(std::optional<fs::path> dir) { Overrides().content = std::move(dir); }

bool EnsurePrivateDir(const fs::path& dir) {
  if (dir.empty()) {
    LogWarning("cannot create a folder with an empty name");
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  // Each missing level is made owner-only; levels that exist already are left as they are.
  fs::path built;
  for (const fs::path& part : dir) {
    built /= part;
    if (fs::is_directory(built, ec)) continue;
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      LogWarning("cannot create folder {}: {}", built.string(), std::strerror(errno));
      return false;
    }
  }
  if (!fs::is_directory(dir, ec)) {
    LogWarning("cannot create folder {}: a file of that name is in the way", dir.string());
    return false;
  }
  return true;
}

}  // namespace platform
