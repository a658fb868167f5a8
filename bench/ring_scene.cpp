// The ring scene, headless at 1920x1080 on the game's catalogue: the dressed ring with its crowd
// animating and the controls up (no wrestlers yet), the frame's update alone and with the
// software render a screenshot draws; and dressing the arena for a pay-per-view. Expected: under
// 2 ms, 12 ms and 2 ms.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "shell/MainScene.h"
#include "support/bench_scene.h"
#include "shell/ShowHandOverScene.h"

namespace {

// Enough segments that the watchdog's moving on never reaches the show's end while a benchmark
// runs (each waits 300 s of game time, 9000 frames).
constexpr int SEGMENTS = 40;

struct RingBench {
  RingBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(45);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::PlaybackScreens::Register(scene);
    });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->segments.resize(SEGMENTS);
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOver::Instance().p4v = 7;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    ready = tuvex::ShowPlayer::instance != nullptr && platform::Screen::Width() == 1920;
  }

  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  bool loaded = false;
  bool ready = false;
};

RingBench& TheRing() {
  static RingBench ring;
  return ring;
}

void BM_RingFrame(benchmark::State& state) {
  RingBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  for (auto _ : state) ring.engine->RunFrame();
}
BENCHMARK(BM_RingFrame)->Unit(benchmark::kMicrosecond);

void BM_RingRenderedFrame(benchmark::State& state) {
  RingBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  for (auto _ : state) {
    ring.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
BENCHMARK(BM_RingRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_DressPayPerView(benchmark::State& state) {
  RingBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  tuvex::ShowHandOver::Instance().show->isP4V = true;
  for (auto _ : state) tuvex::ShowPlayer::instance->Dress();
  tuvex::ShowHandOver::Instance().show->isP4V = false;
}
BENCHMARK(BM_DressPayPerView)->Unit(benchmark::kMicrosecond);

}  // namespace
