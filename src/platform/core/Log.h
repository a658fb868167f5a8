#pragma once
// The debug log: one place every module writes what went wrong or what happened, to standard
// error and a rotating file in the user's data folder. Never pass a secret, a form value or a
// whole save text to it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace platform {

// Opens the rotating file log in dir (created if missing). Before this, lines go to stderr only.
void InitLog(const std::filesystem::path& dir);
// Headless runs keep the last lines in memory so that scripts can assert on them.
void SetLogRingSize(std::size_t lines);
std::vector<std::string> RecentLogLines();
void ClearLogRing();
void FlushLog();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

template <class... A>
requires(sizeof...(A) > 0) void Log(fmt::format_string<A...> f, A&&... a) {
  Log(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
requires(sizeof...(A) > 0) void LogWarning(fmt::format_string<A...> f, A&&... a) {
  LogWarning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
requires(sizeof...(A) > 0) void LogError(fmt::format_string<A...> f, A&&... a) {
  LogError(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}

// Cuts server answers and similar outside text to a loggable length.
std::string Clip(std::string_view text, std::size_t max = 200);

}  // namespace platform
