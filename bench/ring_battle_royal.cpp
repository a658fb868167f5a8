// A battle royal of twenty, headless at 1920x1080 on the game's catalogue: the ring in full swing
// (twenty figures in ten pairs, the royal's ropes, the crowd), the frame's update alone and with
// the software render a screenshot draws; one juggler decision; and a whole seeded royal on the
// virtual clock at 4x, frames included, to its final's end. Expected: under 2 ms, 12 ms, 5 us
// and 3 s of CPU.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/Juggler.h"
#include "playback/ring/WAniationManager.h"
#include "player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/ShowHandOverScene.h"
#include "support/bench_scene.h"

namespace {

constexpr int SEGMENTS = 40;
constexpr int ROYAL = 20;
// A royal thins out as it goes: the frames are measured on a ring staged afresh this often.
constexpr int RESTAGE_FRAMES = 240;

struct RoyalBench {
  RoyalBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(50);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) { tuvex::PlaybackScreens::Register(scene); });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->segments.resize(SEGMENTS);
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (card && static_cast<int>(team.size()) < ROYAL) team.push_back(card);
    manager = tuvex::WAniationManager::Instance();
    ready = tuvex::ShowPlayer::instance && manager && platform::Screen::Width() == 1920 &&
            static_cast<int>(team.size()) == ROYAL;
    if (!ready) return;
    // The benchmark owns the ring: the show player neither moves on nor clears it.
    manager->OnSegmentDone.RemoveAll();
    manager->OnSegmentDone.Add([this] { ++ended; });
  }

  bool Stage() {
    tuvex::ShowPlayer::instance->CancelCall(tuvex::ShowPlayer::WATCHDOG_CALL);
    manager->Clear();
    engine->RunFrame();
    ended = 0;
    frames = 0;
    return manager->PlayBattleRoyal(team, *team[7]);
  }
  void Frame() { engine->RunFrame(); }

  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  tuvex::WAniationManager* manager = nullptr;
  tuvex::WAniationManager::Team team;
  int ended = 0;
  int frames = 0;
  bool loaded = false;
  bool ready = false;
};

RoyalBench& TheRing() {
  static RoyalBench ring;
  return ring;
}

void RunRoyalFrames(benchmark::State& state, bool render) {
  RoyalBench& ring = TheRing();
  if (!ring.loaded || !ring.ready || !ring.Stage()) return state.SkipWithError("the royal was not staged");
  platform::SetTimeScale(1);
  for (int i = 0; i < 60; ++i) ring.Frame();  // every pair has started
  for (auto _ : state) {
    if (++ring.frames >= RESTAGE_FRAMES || !ring.manager->IsBR()) {
      state.PauseTiming();
      ring.Stage();
      for (int i = 0; i < 60; ++i) ring.Frame();
      state.ResumeTiming();
    }
    ring.Frame();
    if (render) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_RoyalFrame(benchmark::State& state) { RunRoyalFrames(state, false); }
BENCHMARK(BM_RoyalFrame)->Unit(benchmark::kMicrosecond);

void BM_RoyalRenderedFrame(benchmark::State& state) { RunRoyalFrames(state, true); }
BENCHMARK(BM_RoyalRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_JugglerDecision(benchmark::State& state) {
  using tuvex::Direction;
  const tuvex::Juggler::Situation situations[] = {{10, Direction::LEFT, 0, 2},  {0, Direction::NONE, 3, 3},
                                                  {-10, Direction::RIGHT, 1, 2}, {0, Direction::LEFT, 0, 2},
                                                  {10, Direction::NONE, 2, 4},  {-10, Direction::NONE, 0, 1}};
  std::vector<float> draws(64);
  for (float& draw : draws) draw = platform::RandomFraction();
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& at = situations[k % 6];
    benchmark::DoNotOptimize(tuvex::Juggler::Decide(at, draws[k % 64], draws[(k + 7) % 64]));
    benchmark::DoNotOptimize(tuvex::Juggler::Facing(tuvex::Juggler::BATTLEROYAL()[k % 11], at.x, draws[(k + 3) % 64]));
    ++k;
  }
}
BENCHMARK(BM_JugglerDecision)->Unit(benchmark::kNanosecond);

void BM_SeededRoyalAt4x(benchmark::State& state) {
  RoyalBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    platform::SeedRandom(seed++);
    if (!ring.Stage()) return state.SkipWithError("the royal was not staged");
    platform::SetTimeScale(4);
    state.ResumeTiming();
    // To the end of the final's pin: at most ten minutes of the ring's clock.
    for (int i = 0; i < 60 * 600 / 4 && ring.ended == 0; ++i) ring.Frame();
    if (ring.ended == 0) return state.SkipWithError("the royal never ended");
  }
  platform::SetTimeScale(1);
}
BENCHMARK(BM_SeededRoyalAt4x)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
