// A late-game save: 1,000 owned cards, ten years of finished weekly shows for both brands, house
// shows, awards and stables. Measures Init (the whole fixed load order) and a full save of it.
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "support/late_game.h"

namespace {

using tuvex::PlayerController;
using tuvex::test::BuildLateGame;
using tuvex::test::YEARS;

// Every saver of the played brand; with bothBrands the second brand's calendar, shows and awards too.
void SaveEverything(PlayerController& p, bool bothBrands = true) {
  p.SaveMyCards();
  p.SaveMyFinishers();
  p.SaveMyAutofill();
  p.SaveMyStables();
  p.SaveDebutBonus();
  p.SaveMyHardcore();
  p.SaveMySkins();
  for (const char* brand : {"", "SECOND"}) {
    if (!bothBrands && *brand) break;
    p.SetSecondFedKey(brand);
    p.SaveMyCalendar();
    p.SaveMyShows();
    p.SaveHouseShows();
    p.SaveMyAwards();
  }
  p.SetSecondFedKey("");
}

void PrepareLateGameStore() {
  static bool built = false;
  tuvex::test::PrepareLateGame();
  if (built) return;
  built = true;
  PlayerController p;
  p.Start();
  p.Init();
  BuildLateGame(p);
  SaveEverything(p);
}

void BM_InitLateGame(benchmark::State& state) {
  PrepareLateGameStore();
  for (auto _ : state) {
    PlayerController p;
    p.Start();
    p.Init();
    if (p.MyCards().size() < 1000 || p.MyShows().size() != YEARS * 48u) {
      state.SkipWithError(("save not loaded: " + std::to_string(p.MyCards().size()) + " cards, " +
                           std::to_string(p.MyShows().size()) + " shows")
                              .c_str());
      break;
    }
    benchmark::DoNotOptimize(p.MyCards().data());
  }
}
BENCHMARK(BM_InitLateGame)->Unit(benchmark::kMillisecond);

void BM_FullSaveLateGame(benchmark::State& state) {
  PrepareLateGameStore();
  PlayerController p;
  p.Start();
  p.Init();
  for (auto _ : state) SaveEverything(p, state.range(0) == 2);
}
// Argument: 1 = the played brand's keys, 2 = both brands' keys.
BENCHMARK(BM_FullSaveLateGame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A save point followed by the next start: every saver (of one brand or both) and then Init of a
// fresh player state from what they wrote. The budget counter is the time the pair may take on
// this machine's Release build: 25 ms for one brand, 50 ms for both.
void BM_SaveAndLoadLateGame(benchmark::State& state) {
  PrepareLateGameStore();
  const bool bothBrands = state.range(0) == 2;
  PlayerController p;
  p.Start();
  p.Init();
  for (auto _ : state) {
    SaveEverything(p, bothBrands);
    PlayerController loaded;
    loaded.Start();
    loaded.Init();
    if (loaded.MyShows().size() != p.MyShows().size()) {
      state.SkipWithError("the saved shows did not load back");
      break;
    }
    benchmark::DoNotOptimize(loaded.MyCards().data());
  }
  state.counters["budget_ms"] = bothBrands ? 50 : 25;
}
BENCHMARK(BM_SaveAndLoadLateGame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The largest single value of the save: one brand's ten years of weekly shows.
void BM_ShowListTextLateGame(benchmark::State& state) {
  PrepareLateGameStore();
  const std::string text = platform::KeyValueStore::Instance().GetString("MyVantorShows");
  const bool encode = state.range(0) == 1;
  const auto shows = tuvex::ShowListText::Decode(text);
  for (auto _ : state) {
    if (encode)
      benchmark::DoNotOptimize(tuvex::ShowListText::Encode(*shows));
    else
      benchmark::DoNotOptimize(tuvex::ShowListText::Decode(text));
  }
}
BENCHMARK(BM_ShowListTextLateGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The JSON stage of the same list alone (no gzip, no Base64): 0 = read, 1 = write.
void BM_ShowListJsonLateGame(benchmark::State& state) {
  PrepareLateGameStore();
  const auto shows = tuvex::ShowListText::Decode(platform::KeyValueStore::Instance().GetString("MyVantorShows"));
  const std::string json = tuvex::ShowListText::ToJson(*shows);
  const bool encode = state.range(0) == 1;
  for (auto _ : state) {
    if (encode)
      benchmark::DoNotOptimize(tuvex::ShowListText::ToJson(*shows));
    else
      benchmark::DoNotOptimize(tuvex::ShowListText::FromJson(json));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ShowListJsonLateGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
