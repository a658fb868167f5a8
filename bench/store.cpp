// One frame that writes 1,000 keys to a file store and commits them: the cost a big save point
// (a new game, a restore) adds to its frame.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/system/KeyValueStore.h"

namespace {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tuvex-bench-store-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

void BM_StoreFrameOf1000Keys(benchmark::State& state) {
  const auto dir = MakeTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    auto store = platform::KeyValueStore::Open(dir / "store.sqlite");
    if (!store->IsPersistent()) state.SkipWithError("store did not open a file");
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("Wrestler" + std::to_string(i) + "/Stats");
    int frame = 0;
    for (auto _ : state) {
      for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0) store->SetInt(keys[i], frame * 1000 + i);
        else store->SetString(keys[i], "record-" + std::to_string(frame) + "-" + std::to_string(i));
      }
      if (!store->Commit()) state.SkipWithError("commit failed");
      ++frame;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StoreFrameOf1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
