#pragma once
// Deployment settings (server addresses, the string cipher's key and vector): read from
// config/deploy.ini beside the executable, then the user's config folder, then TUVEX_*
// environment variables, the later source winning. Nothing here is compiled in.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings {
 public:
  // Where a setting's value comes from, the later source winning as in Get.
  enum class Source {
    NONE,         // not set anywhere
    FIRST_FILE,   // the first file: config/deploy.ini beside the executable (the build's own)
    LATER_FILE,   // a later file: the user's config folder
    ENVIRONMENT,  // a TUVEX_* variable
    OVERRIDE,     // set for this run (tests, command-line options)
  };

  // Loads (or reloads) every source. Keys are "section.key"; the variable for
  // "server.base_url" is TUVEX_SERVER_BASE_URL.
  static void Load();
  // Loads the given files in order (later wins), then the environment: Load with other files.
  static void LoadFiles(std::initializer_list<std::filesystem::path> files);
  // Sets one value for this run only (tests, command-line options).
  static void Override(std::string_view key, std::string_view value);
  static void Clear();

  static std::optional<std::string> Get(std::string_view key);
  // Which source Get takes the value from; lets the game tell its development defaults from a
  // choice the user made.
  static Source SourceOf(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback);
  static bool GetBool(std::string_view key, bool fallback);
  // Logs each missing required key once; true when all are present.
  static bool RequireKeys(std::initializer_list<std::string_view> keys);
  // Secrets (the cipher pair, the store secret) are shown as "***" wherever settings are listed.
  static bool IsSecret(std::string_view key);
  // "key = value" lines of every known setting, sorted, secrets masked (for start-up and dumps).
  static std::vector<std::string> Listing();
};

}  // namespace platform
