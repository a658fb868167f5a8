// From the game's process start to the main menu being active, against a local tuvex-server:
// with the catalogue bundle already in the game's cache (warm) and with a fresh data folder
// (cold: the bundle is downloaded). Each iteration runs `tuvex --headless` on one core; its time
// is from the spawn to the log line of the full loading bar, which the main menu opens with.
// The process's whole run (down to its exit) is reported as a counter.
#include <sched.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include <benchmark/benchmark.h>

#include "support/local_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

const char* TO_MENU = "frames 1\nwait-until active Canvas/SafeArea/Main 60\n";

tuvex::test::TempDir& Home() {
  static tuvex::test::TempDir home;
  return home;
}

tuvex::test::LocalServer& Server() {
  static tuvex::test::LocalServer server(Home().Path(), false);
  return server;
}

// Keeps this process (and so the game it spawns) on the core it runs on now.
void PinToOneCore() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof(one), &one);
}

// The time of the log line of the full bar, in the log's local time of day with milliseconds.
std::optional<Clock::time_point> FullBarTime(const fs::path& log, Clock::time_point spawned) {
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(
          text, m,
          std::regex(R"(\[(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\.(\d{3})\] \[info\] Loading bar at 1\n)")))
    return std::nullopt;
  std::tm parts{};
  parts.tm_year = std::stoi(m[1]) - 1900;
  parts.tm_mon = std::stoi(m[2]) - 1;
  parts.tm_mday = std::stoi(m[3]);
  parts.tm_hour = std::stoi(m[4]);
  parts.tm_min = std::stoi(m[5]);
  parts.tm_sec = std::stoi(m[6]);
  parts.tm_isdst = -1;
  const auto at = Clock::from_time_t(std::mktime(&parts)) + std::chrono::milliseconds(std::stoi(m[7]));
  // The log has milliseconds only; never earlier than the spawn.
  return at < spawned ? spawned : at;
}

void RunToMenu(benchmark::State& state, bool warm) {
  if (!Server().Up()) {
    state.SkipWithError("tuvex-server did not come up");
    return;
  }
  PinToOneCore();
  const fs::path data = Home() / (warm ? "warm" : "cold");
  fs::remove_all(data);
  if (warm && Server().RunGame(data, TO_MENU, "fill-cache").exitCode != 0) {
    state.SkipWithError("the first start failed");
    return;
  }
  double whole = 0;
  for (auto _ : state) {
    if (!warm) fs::remove_all(data);
    fs::remove(data / "tuvex.log");
    const auto spawned = Clock::now();
    const auto run = Server().RunGame(data, TO_MENU, "run", {"--store", ":memory:"});
    const auto ended = Clock::now();
    const auto menu = FullBarTime(data / "tuvex.log", spawned);
    if (run.exitCode != 0 || !menu) {
      state.SkipWithError("the game did not reach the main menu");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*menu - spawned).count());
    whole += std::chrono::duration<double, std::milli>(ended - spawned).count();
  }
  state.counters["whole_run_ms"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
}

void BM_StartToMainMenuWarm(benchmark::State& state) { RunToMenu(state, true); }
void BM_StartToMainMenuCold(benchmark::State& state) { RunToMenu(state, false); }
BENCHMARK(BM_StartToMainMenuWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToMainMenuCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
