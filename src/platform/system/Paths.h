#pragma once
// Where the game keeps its files, following the desktop conventions: the data folder
// ($XDG_DATA_HOME/tuvex: store, caches, log, device id) and the config folder
// ($XDG_CONFIG_HOME/tuvex: settings). Both can be overridden (headless --data-dir, tests).
#include <filesystem>
#include <optional>

namespace platform {

std::filesystem::path DataDir();
std::filesystem::path ConfigDir();
// The folder holding the shipped content (catalogue, fonts, sprites, sounds).
std::filesystem::path ContentDir();
// The folder of the running executable (for config/deploy.ini beside the build).
std::filesystem::path ExecutableDir();

void SetDataDir(std::optional<std::filesystem::path> dir);
void SetConfigDir(std::optional<std::filesystem::path> dir);
void SetContentDir(std::optional<std::filesystem::path> dir);

// Creates dir (and parents) with owner-only permissions; false and a log line on failure.
bool EnsurePrivateDir(const std::filesystem::path& dir);

}  // namespace platform
