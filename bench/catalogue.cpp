// Catalogue load speed: the whole stand-in catalogue and a ten-times catalogue, each loaded into
// the content loader and, for comparison, only parsed by pugixml, from the same texts in memory.
// The ten-times catalogue is written at start by tuvex-gen-catalogue (beside this program's
// folder) into a temporary folder, or read from TUVEX_CATALOGUE_X10 when that is set. The load
// should stay within 2.5 times the bare parse (scripts/bench-budgets prints both ratios).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using Texts = std::map<std::string, std::string, std::less<>>;

const char* const FILES[] = {"exclusive.xml",    "teams.xml",    "couples.xml",      "sponsors.xml",
                             "events.xml",       "merch.xml",    "feuds.xml",        "blood.xml",
                             "matches.xml",      "micspots.xml", "skits.xml",        "venues.xml",
                             "allwrestlers.xml", "nyk.xml",      "achievements.xml", "factions.xml",
                             "factionnames.xml", "xfactor.xml",  "third.xml"};

std::optional<Texts> ReadFolder(const fs::path& dir) {
  Texts texts;
  for (const char* name : FILES) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    texts[name] = buffer.str();
  }
  return texts;
}

std::size_t Bytes(const Texts& texts) {
  std::size_t total = 0;
  for (const auto& [name, text] : texts) total += text.size();
  return total;
}

// Runs the generator with an argument vector (no shell) and waits for it.
bool Generate(const fs::path& tool, const fs::path& out) {
  const std::string toolText = tool.string();
  const std::string outText = out.string();
  char* argv[] = {const_cast<char*>(toolText.c_str()), const_cast<char*>("--out"), const_cast<char*>(outText.c_str()),
                  const_cast<char*>("--scale"),        const_cast<char*>("10"),    nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, toolText.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const Texts* StandIn() {
  static const std::optional<Texts> texts = ReadFolder(fs::path(TUVEX_SOURCE_DIR) / "content" / "catalogue");
  return texts ? &*texts : nullptr;
}

const Texts* TenTimes() {
  static const std::optional<Texts> texts = []() -> std::optional<Texts> {
    if (const char* dir = std::getenv("TUVEX_CATALOGUE_X10")) return ReadFolder(dir);
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    const fs::path tool = self.parent_path().parent_path() / "tuvex-gen-catalogue";
    const fs::path out = fs::temp_directory_path() / ("tuvex-catalogue-x10-" + std::to_string(getpid()));
    if (!Generate(tool, out)) return std::nullopt;
    auto read = ReadFolder(out);
    fs::remove_all(out, ec);
    return read;
  }();
  return texts ? &*texts : nullptr;
}

void BareParse(benchmark::State& state, const Texts* texts) {
  if (texts == nullptr) {
    state.SkipWithError("catalogue not available");
    return;
  }
  for (auto _ : state) {
    for (const auto& [name, text] : *texts) {
      pugi::xml_document doc;
      const auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(result.status);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(*texts)));
}

void FullLoad(benchmark::State& state, const Texts* texts) {
  if (texts == nullptr) {
    state.SkipWithError("catalogue not available");
    return;
  }
  // The loaders ask the player state and the saved-value store; both are fresh stand-ins.
  static tuvex::test::FakePlayer player;
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
  tuvex::DataLoader::SetCatalogueSource([texts](std::string_view name) -> std::optional<std::string> {
    const auto it = texts->find(name);
    if (it == texts->end()) return std::nullopt;
    return it->second;
  });
  for (auto _ : state) {
    // Start-up loads once, into empty collections: the catalogue of the iteration before is
    // dropped outside the measured time. The parse trees the load makes are freed inside it, as
    // the bare parse frees its own.
    state.PauseTiming();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    state.ResumeTiming();
    if (!tuvex::DataLoader::Instance().LoadCatalogue()) {
      state.SkipWithError("catalogue did not load");
      break;
    }
    benchmark::DoNotOptimize(tuvex::DataLoader::Instance().wrestlers.size());
  }
  state.counters["wrestlers"] = static_cast<double>(tuvex::DataLoader::Instance().wrestlers.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(*texts)));
  tuvex::DataLoader::SetCatalogueSource(nullptr);
}

void BM_StandInBareParse(benchmark::State& state) { BareParse(state, StandIn()); }
void BM_StandInFullLoad(benchmark::State& state) { FullLoad(state, StandIn()); }
void BM_TenTimesBareParse(benchmark::State& state) { BareParse(state, TenTimes()); }
void BM_TenTimesFullLoad(benchmark::State& state) { FullLoad(state, TenTimes()); }

BENCHMARK(BM_StandInBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandInFullLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTimesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTimesFullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
