// Wrestlers in the ring, headless at 1920x1080 on the game's catalogue: two figures in "Body
// Slam" played over and over at 4x with the referee walking and the crowd animating, the frame's
// update alone and with the software render a screenshot draws; one figure built from nothing
// (no template kept); an item's Init and PlayAnim; twenty depth adjustments. Expected: under
// 2 ms, 12 ms, 3 ms, 0.3 ms and 20 us.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/Referee.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "shell/MainScene.h"
#include "support/bench_scene.h"
#include "shell/ShowHandOverScene.h"

namespace {

// One ring is built on first use and shared by the benchmarks, so what one leaves behind, such as
// the looping slam and the 4x clock, is still there for the next. Building it loads the catalogue,
// starts the main scene and opens the animation demo on a show of blank segments. The benchmarks
// test the ring's flags before touching it, and those that need figures in motion go through
// StartSlam. Frame then keeps the slam going between engine frames, while the figure and item
// benchmarks build and destroy their own objects and run no frames.
constexpr int SEGMENTS = 40;

struct ActorsBench {
  ActorsBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(46);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::PlaybackScreens::Register(scene);
    });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    // At 300 s of game time per segment before the watchdog moves on, forty last 12000 s, or 3000
    // s of running at 4x.
    show->segments.resize(SEGMENTS);
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers) {
      // Zero marks a slot still to be filled, so the first two ids in iteration order are taken:
      // 3, 8, 12 would give first 3 and second 8.
      if (first == 0) first = id;
      else if (second == 0) second = id;
    }
    manager = tuvex::WAniationManager::Instance();
    // Testing second is enough for both wrestlers, since it is filled only once first is set. A
    // catalogue with fewer than two leaves ready false.
    ready = tuvex::ShowPlayer::instance && manager && platform::Screen::Width() == 1920 && second != 0;
  }

  // A fresh item of move with the two figures, at the middle of the ring.
  tuvex::WAnimationItem* Make(const std::string& move) {
    platform::GameObject* object =
        platform::Instantiate("Animations/" + move, manager->animationHolder->GetGameObject());
    auto* item = object ? object->GetComponent<tuvex::WAnimationItem>() : nullptr;
    if (item)
      item->Init(tuvex::RingFigure::Template(first), tuvex::RingFigure::Template(second), tuvex::Direction::LEFT,
                 tuvex::Direction::NONE);
    return item;
  }

  // The body slam playing, replayed whenever it stops, with the referee walking; at 4x.
  // The show's own watchdog clears the ring every 300 s of game time: then a new one is made.
  bool StartSlam() {
    // Returning early while the item lives lets callers ask freely and keeps a single STOP
    // listener on each item.
    if (slam.Get()) return true;
    slam = Make("Body Slam");
    if (!slam.Get()) return false;
    manager->SetCurrentAnimation(slam.Get());
    // The listener only raises a flag, so PlayAnim is called from Frame and not from inside the
    // item's own event. It is added before the first PlayAnim so that no STOP is missed.
    slam->OnWAnimationEvent.Add([this](tuvex::WAnimationItem::AnimationEvent e) {
      if (e == tuvex::WAnimationItem::AnimationEvent::STOP) replay = true;
    });
    slam->PlayAnim();
    manager->referee->DoMove();
    platform::SetTimeScale(4);
    return true;
  }
  void Frame() {
    engine->RunFrame();
    if (!slam.Get()) StartSlam();
    if (replay) {
      // Cleared before playing, so a STOP raised during PlayAnim would survive to the next frame.
      replay = false;
      slam->PlayAnim();
    }
  }

  // Declared before the engine, so it is constructed first and destroyed after it.
  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  tuvex::WAniationManager* manager = nullptr;
  // A Ref and not a plain pointer, because the watchdog can clear the item away between frames.
  platform::Ref<tuvex::WAnimationItem> slam;
  bool replay = false;
  int32_t first = 0;
  int32_t second = 0;
  bool loaded = false;
  bool ready = false;
};

ActorsBench& TheRing() {
  static ActorsBench ring;
  return ring;
}

void BM_ActorsFrame(benchmark::State& state) {
  ActorsBench& ring = TheRing();
  // The order matters: StartSlam uses the manager, which ready has already checked.
  if (!ring.loaded || !ring.ready || !ring.StartSlam()) return state.SkipWithError("the ring did not come up");
  for (auto _ : state) ring.Frame();
}
BENCHMARK(BM_ActorsFrame)->Unit(benchmark::kMicrosecond);

void BM_ActorsRenderedFrame(benchmark::State& state) {
  ActorsBench& ring = TheRing();
  if (!ring.loaded || !ring.ready || !ring.StartSlam()) return state.SkipWithError("the ring did not come up");
  for (auto _ : state) {
    ring.Frame();
    // The caller owns the rendered surface. Freeing it on each pass keeps memory level, and the
    // time it takes is counted.
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
BENCHMARK(BM_ActorsRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_UncachedFigure(benchmark::State& state) {
  ActorsBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  platform::GameObject* parent = ring.manager->animationHolder->GetGameObject();
  for (auto _ : state) {
    // Instantiating by path goes round RingFigure::Template, so each pass pays for the whole
    // build.
    platform::GameObject* figure = platform::Instantiate("Chars1/" + std::to_string(ring.first), parent);
    benchmark::DoNotOptimize(figure);
    state.PauseTiming();
    // Destroyed with the clock stopped, so figures neither pile up under the holder nor add to the
    // result.
    platform::DestroyImmediate(figure);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UncachedFigure)->Unit(benchmark::kMicrosecond);

void BM_InitAndPlayAnim(benchmark::State& state) {
  ActorsBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  // Both templates are fetched before the loop, which keeps their cost out of the timing.
  platform::GameObject* figure1 = tuvex::RingFigure::Template(ring.first);
  platform::GameObject* figure2 = tuvex::RingFigure::Template(ring.second);
  platform::GameObject* parent = ring.manager->animationHolder->GetGameObject();
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass gets a new item, so Init never runs on one that has already been set up.
    platform::GameObject* object = platform::Instantiate("Animations/Punch", parent);
    auto* item = object->GetComponent<tuvex::WAnimationItem>();
    state.ResumeTiming();
    item->Init(figure1, figure2, tuvex::Direction::RIGHT, tuvex::Direction::NONE);
    item->PlayAnim();
    state.PauseTiming();
    platform::DestroyImmediate(object);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitAndPlayAnim)->Unit(benchmark::kMicrosecond);

void BM_TwentyDepthAdjustments(benchmark::State& state) {
  ActorsBench& ring = TheRing();
  if (!ring.loaded || !ring.ready || !ring.StartSlam()) return state.SkipWithError("the ring did not come up");
  ring.StartSlam();
  // These pointers stay good for the whole loop because no frame runs in it that could clear the
  // ring.
  tuvex::WCharPrefab* figures[] = {ring.slam->wChar1.Get(), ring.slam->wChar2.Get()};
  // One iteration is twenty calls, ten per figure, so a reported 20 us means 1 us per adjustment.
  for (auto _ : state)
    for (int i = 0; i < 20; ++i) figures[i % 2]->AdjustDepth();
}
BENCHMARK(BM_TwentyDepthAdjustments)->Unit(benchmark::kMicrosecond);

}  // namespace
