// A singles match played in the ring, headless at 1920x1080 on the game's catalogue: the ring
// held at the three-count (two figures, the referee, the finisher banner and the pin counter),
// its frame's update alone and with the software render a screenshot draws; the clean-up
// between segments; and a seeded match from the bell to its end on the virtual clock at 4x,
// every frame run. Expected: under 2 ms, 12 ms, 0.5 ms and 1 s.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"
#include "player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/ShowHandOverScene.h"
#include "support/bench_scene.h"

namespace {

// Enough segments that the watchdog's moving on never reaches the show's end while a benchmark
// runs.
constexpr int SEGMENTS = 40;
constexpr const char* SCRIPT = "Punch,A\nAxhandle,B\nPunch,A\nKickout,B\nPunch,A\nPin,A";

struct MatchBench {
  MatchBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(48);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) { tuvex::PlaybackScreens::Register(scene); });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->segments.resize(SEGMENTS);
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    // The opening segment's quick view is taken away as soon as it is made: the ring is the
    // bench's own.
    for (int frame = 0; frame < 120; ++frame) {
      tuvex::ShowPlayer* shown = tuvex::ShowPlayer::instance;
      if (platform::GameObject* view = shown ? shown->sim.Get() : nullptr) {
        platform::DestroyImmediate(view);
        break;
      }
      engine->RunFrame();
    }
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (card && !card->WrestlerFinisher().empty() && cards.size() < 2) cards.push_back(card.get());
    tuvex::WAniationManager* manager = tuvex::WAniationManager::Instance();
    ready = tuvex::ShowPlayer::instance != nullptr && manager && cards.size() == 2 && platform::Screen::Width() == 1920;
    if (!ready) return;
    // The bench owns the match: the show player would move on at its end.
    manager->OnSegmentDone.RemoveAll();
    manager->OnSegmentDone.Add([this] { done = true; });
    // Both finishers end with a count.
    manager->finishers = cards[0]->WrestlerFinisher() + ",3\n" + cards[1]->WrestlerFinisher() + ",3";
  }

  tuvex::WAniationManager* Manager() const { return tuvex::WAniationManager::Instance(); }
  void Play() {
    done = false;
    Manager()->PlayMatchSequence(*cards[0], *cards[1], SCRIPT, false, false, {}, tuvex::FinisherType::NONE);
  }
  // Frames until the match ends; false when it runs past `limit` seconds of game time.
  bool PlayOut(double limit) {
    const double end = platform::Time() + limit;
    while (!done && platform::Time() < end) engine->RunFrame();
    return done;
  }
  // A match played up to its three-count, held there.
  bool AtTheCount() {
    Manager()->Clear();
    Play();
    const double end = platform::Time() + 120;
    while (platform::Time() < end) {
      engine->RunFrame();
      if (Manager()->pinCounter->CurrentStateName() == "pin3") return true;
    }
    return false;
  }

  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  std::vector<const tuvex::WrestlerBaseCard*> cards;
  bool loaded = false;
  bool ready = false;
  bool done = false;
};

MatchBench& TheMatch() {
  static MatchBench match;
  return match;
}

void BM_CountFrame(benchmark::State& state) {
  MatchBench& match = TheMatch();
  if (!match.loaded || !match.ready) return state.SkipWithError("the ring did not come up");
  if (!match.AtTheCount()) return state.SkipWithError("the match never reached its count");
  // The count is frozen so that every frame shows it.
  platform::SetTimeScale(0);
  for (auto _ : state) match.engine->RunFrame();
  platform::SetTimeScale(1);
}
BENCHMARK(BM_CountFrame)->Unit(benchmark::kMicrosecond);

void BM_CountRenderedFrame(benchmark::State& state) {
  MatchBench& match = TheMatch();
  if (!match.loaded || !match.ready) return state.SkipWithError("the ring did not come up");
  if (!match.AtTheCount()) return state.SkipWithError("the match never reached its count");
  platform::SetTimeScale(0);
  for (auto _ : state) {
    match.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  platform::SetTimeScale(1);
}
BENCHMARK(BM_CountRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_Clear(benchmark::State& state) {
  MatchBench& match = TheMatch();
  if (!match.loaded || !match.ready) return state.SkipWithError("the ring did not come up");
  for (auto _ : state) {
    state.PauseTiming();
    const bool counted = match.AtTheCount();
    state.ResumeTiming();
    if (!counted) return state.SkipWithError("the match never reached its count");
    match.Manager()->Clear();
  }
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond)->Iterations(5);

void BM_SinglesMatchAt4x(benchmark::State& state) {
  MatchBench& match = TheMatch();
  if (!match.loaded || !match.ready) return state.SkipWithError("the ring did not come up");
  platform::SetTimeScale(4);
  for (auto _ : state) {
    platform::SeedRandom(48);
    match.Manager()->Clear();
    match.Play();
    if (!match.PlayOut(300)) return state.SkipWithError("the match never ended");
  }
  platform::SetTimeScale(1);
}
BENCHMARK(BM_SinglesMatchAt4x)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace
