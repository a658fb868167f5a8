/*
 * Sends each message through one shared logger and, when a ring size is set, keeps a copy in
 * memory. The logger is built on first use with stderr alone, so logging works before InitLog,
 * which adds a file sink to that same logger. The ring holds the bare message, without time or
 * level.
 */
#include "platform/core/Log.h"

#include <deque>
#include <memory>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  std::deque<std::string> ring;
  std::size_t ringSize = 0;
};

LogState& State() {
  static LogState state = [] {
    LogState s;
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    s.logger = std::make_shared<spdlog::logger>("tuvex", sink);
    s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::info);
    return s;
  }();
  return state;
}

void Write(spdlog::level::level_enum level, std::string_view message) {
  LogState& s = State();
  s.logger->log(level, message);
  // Zero, the default, turns the ring off; lines already held stay until ClearLogRing.
  if (s.ringSize == 0) return;
  s.ring.emplace_back(message);
  while (s.ring.size() > s.ringSize) s.ring.pop_front();
}

}  // namespace

void InitLog(const std::filesystem::path& dir) {
  LogState& s = State();
  std::error_code ec;
  // The error_code overload does not throw. If the directory is missing afterwards, opening the
  // file below fails and the catch reports it on the sinks that exist.
  std::filesystem::create_directories(dir, ec);
  try {
    auto file =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dir / "tuvex.log").string(), 4 * 1024 * 1024, 3);
    // Set on this sink alone, so file lines carry the date while stderr keeps its shorter pattern.
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    s.logger->sinks().push_back(file);
  } catch (const std::exception& e) {
    s.logger->warn("log file unavailable in {}: {}", dir.string(), e.what());
  }
}

// A smaller nonzero size takes effect at the next Write, which drops the oldest lines.
void SetLogRingSize(std::size_t lines) { State().ringSize = lines; }

std::vector<std::string> RecentLogLines() {
  const auto& ring = State().ring;
  return {ring.begin(), ring.end()};
}

void ClearLogRing() { State().ring.clear(); }

void FlushLog() { State().logger->flush(); }

void Log(std::string_view message) { Write(spdlog::level::info, message); }
void LogWarning(std::string_view message) { Write(spdlog::level::warn, message); }
void LogError(std::string_view message) { Write(spdlog::level::err, message); }

std::string Clip(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  // The limit counts bytes of the text; the ellipsis comes on top of it.
  return std::string(text.substr(0, max)) + "…";
}

}  // namespace platform
