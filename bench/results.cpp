// Show simulation speed: GenerateShowResults of one full pay-per-view, and of a whole year of 48
// shows in order, each booked from its template out of the stand-in catalogue on the seeded
// generator. Copying the booked shows is left out of the timings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/show/results_booking.h"
#include "platform/core/Random.h"
#include "platform/system/Paths.h"

namespace {

struct Year {
  bool loaded = false;
  std::vector<tuvex::Show> shows;
};

// Loads the catalogue, programmes and templates once and books a year; the shows are kept
// unplayed, so each run simulates fresh copies.
const Year& BookedYear() {
  static const Year year = [] {
    Year y;
    static tuvex::test::YearPlayer player;
    static tuvex::test::FakeScreens screens;
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    auto& loader = tuvex::DataLoader::Instance();
    y.loaded = loader.LoadCatalogue() && loader.LoadPrograms() && tuvex::ShowTemplates::Instance().Load();
    if (!y.loaded) return y;
    player.OwnCatalogue();
    tuvex::FedComItem commissioner;
    commissioner.bonuses = {{tuvex::BonusType::CASH, 300}};
    loader.commisioners = {commissioner};
    platform::SeedRandom(7);
    static tuvex::test::Booker booker(player, screens);
    for (int32_t i = 0; i < 48; ++i) {
      auto show = booker.Book(i);
      if (!show) {
        y.loaded = false;
        return y;
      }
      y.shows.push_back(*show);
      // Later programme weeks read the earlier shows' winners.
      auto played = std::make_shared<tuvex::Show>(*show);
      played->GenerateShowResults();
      booker.Commit(played);
    }
    return y;
  }();
  return year;
}

void BM_FullShow(benchmark::State& state) {
  const Year& year = BookedYear();
  if (!year.loaded) return state.SkipWithError("stand-in content did not load");
  // The biggest pay-per-view of the year.
  const tuvex::Show* biggest = &year.shows[3];
  for (std::size_t i = 3; i < year.shows.size(); i += 4)
    if (year.shows[i].segments.size() > biggest->segments.size()) biggest = &year.shows[i];
  platform::SeedRandom(11);
  for (auto _ : state) {
    state.PauseTiming();
    tuvex::Show show = *biggest;
    state.ResumeTiming();
    show.GenerateShowResults();
    benchmark::DoNotOptimize(show.showEarnings);
  }
  state.counters["segments"] = static_cast<double>(biggest->segments.size());
}
BENCHMARK(BM_FullShow)->Unit(benchmark::kMicrosecond);

void BM_YearOfShows(benchmark::State& state) {
  const Year& year = BookedYear();
  if (!year.loaded) return state.SkipWithError("stand-in content did not load");
  platform::SeedRandom(12);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<tuvex::Show> shows = year.shows;
    state.ResumeTiming();
    for (tuvex::Show& show : shows) show.GenerateShowResults();
    benchmark::DoNotOptimize(shows.back().showEarnings);
  }
}
BENCHMARK(BM_YearOfShows)->Unit(benchmark::kMillisecond);

}  // namespace
