// The catalogue load against a bare parse of the same files: every catalogue file of the shipped
// content, held in memory, loaded into the content loader's collections, and the same texts only
// parsed into XML trees. The load should stay within three times the bare parse.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string, std::less<>>& Files() {
  static const auto files = [] {
    std::map<std::string, std::string, std::less<>> read;
    for (const auto& entry : fs::directory_iterator(fs::path(TUVEX_SOURCE_DIR) / "content" / "catalogue")) {
      std::ifstream in(entry.path(), std::ios::binary);
      read[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return read;
  }();
  return files;
}

void BM_CatalogueLoad(benchmark::State& state) {
  static tuvex::test::FakePlayer player;
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
  tuvex::DataLoader::SetCatalogueSource([](std::string_view name) -> std::optional<std::string> {
    const auto it = Files().find(name);
    if (it == Files().end()) return std::nullopt;
    return it->second;
  });
  for (auto _ : state) {
    auto& loader = tuvex::DataLoader::Instance();
    loader = tuvex::DataLoader{};
    if (!loader.LoadCatalogue()) state.SkipWithError("the shipped catalogue did not load");
    benchmark::DoNotOptimize(loader.wrestlers.size());
  }
  tuvex::DataLoader::SetCatalogueSource(nullptr);
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_BareXmlParse(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& [name, text] : Files()) {
      pugi::xml_document document;
      const auto result = document.load_buffer(text.data(), text.size());
      if (!result) state.SkipWithError("a catalogue file did not parse");
      benchmark::DoNotOptimize(document.first_child());
    }
  }
}
BENCHMARK(BM_BareXmlParse)->Unit(benchmark::kMillisecond);

}  // namespace
