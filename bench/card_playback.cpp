// The card playback screen, headless at 1080x1920 on the game's catalogue: one frame of a
// match segment on the mat, update alone and with the software render a screenshot draws, and
// the set-up and card layout of a twenty-man battle royal; one value step of a count without
// its waits (move text, value, hit, flash), the push of the card layer, and a ten-segment
// pay-per-view played to its results on the virtual clock, frames included. Expected: under
// 1 ms, 10 ms, 0.5 ms, 5 us, 1 us and 2 s of CPU.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "playback/PlaybackScreens.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/MainScene.h"
#include "support/bench_scene.h"
#include "shell/UIController.h"

namespace {

using tuvex::Segment;
using Type = Segment::SegmentType;

struct CardScene {
  CardScene() {
    loaded = tuvex::bench::LoadShippedCatalogue(5);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::PlaybackScreens::Register(scene);
    });
    controller = tuvex::UIController::Instance();
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (!card->IsLocal() && !card->IsJobber() && wrestlers.size() < 20) wrestlers.push_back(card);
  }

  tuvex::UIShow* Screen() const {
    tuvex::Panel* panel = controller->GetScreen(tuvex::ScreenType::Show);
    return panel ? panel->GetGameObject()->GetComponent<tuvex::UIShow>() : nullptr;
  }

  // A decided segment of the type with its wrestlers from the catalogue, won by the first.
  Segment Decided(Type type, int count) const {
    Segment s;
    s.segmentType = type;
    s.cards.resize(static_cast<std::size_t>(std::max(Segment::SlotCount(type), count + 2)));
    s.cards[0] = tuvex::DataLoader::Instance().matches.Find(Segment::STANDARD_MATCH_CARD)
                     ? *tuvex::DataLoader::Instance().matches.Find(Segment::STANDARD_MATCH_CARD)
                     : nullptr;
    const std::vector<int> slots = type == Type::MATCH ? std::vector<int>{2, 4} : std::vector<int>{};
    for (int i = 0; i < count && i < static_cast<int>(wrestlers.size()); ++i) {
      const int slot = slots.empty() ? i + 2 : slots[static_cast<std::size_t>(i)];
      s.cards[static_cast<std::size_t>(slot)] = wrestlers[static_cast<std::size_t>(i)];
    }
    s.winners = {wrestlers.front()};
    s.segmentWrestlerRatings.assign(static_cast<std::size_t>(count), 6);
    s.segmentRating = 30;
    s.segmentFinished = true;
    return s;
  }

  std::unique_ptr<platform::Engine> engine;
  tuvex::PlayerController player;
  tuvex::UIController* controller = nullptr;
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> wrestlers;
  bool loaded = false;
};

CardScene& TheScene() {
  static CardScene scene;
  return scene;
}

// A show of matches on screen, its first segment open on the mat.
void Watching(CardScene& scene) {
  auto show = std::make_shared<tuvex::Show>();
  show->showFinished = true;
  show->venueCard = tuvex::Show::STANDARD_VENUE;
  for (int i = 0; i < 200; ++i) show->segments.push_back(scene.Decided(Type::MATCH, 2));
  tuvex::UIShow::Play(show);
  scene.engine->RunFrames(15);
}

void BM_CardPlaybackFrame(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Watching(scene);
  for (auto _ : state) scene.engine->RunFrame();
}
BENCHMARK(BM_CardPlaybackFrame)->Unit(benchmark::kMicrosecond);

void BM_CardPlaybackRenderedFrame(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Watching(scene);
  for (auto _ : state) {
    scene.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
BENCHMARK(BM_CardPlaybackRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_ProcessAndShowBattleRoyal20(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Watching(scene);
  tuvex::UIShow* screen = scene.Screen();
  const Segment royal = scene.Decided(Type::BATTLE_ROYAL_20, 20);
  for (auto _ : state) {
    state.PauseTiming();
    Segment s = royal;
    screen->ResetSegment();
    state.ResumeTiming();
    screen->ProcessSegment(s);
    screen->ShowSegmentCards();
  }
}
BENCHMARK(BM_ProcessAndShowBattleRoyal20)->Unit(benchmark::kMicrosecond);

// The match on the mat set up for its count, as the flow leaves it when the count starts.
tuvex::UIShow* Counting(CardScene& scene, Segment& s) {
  Watching(scene);
  tuvex::UIShow* screen = scene.Screen();
  platform::StopAllRoutines(screen);
  screen->ResetSegment();
  screen->ProcessSegment(s);
  screen->ShowSegmentCards();
  screen->isProcessed = true;
  screen->pushSpeed = 21;
  return screen;
}

void BM_CardPlaybackValueStep(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Segment s = scene.Decided(Type::MATCH, 2);
  tuvex::UIShow* screen = Counting(scene, s);
  int steps = 0;
  for (auto _ : state) {
    if (screen->currentValues[0] >= (*screen->targetValues)[0]) screen->currentValues[0] = 0;
    benchmark::DoNotOptimize(screen->StepValue(0));
    // In play a step waits its highlight out, frames in which the killed flashes and the played
    // hits are cleared away; without them they would pile up and every later step pay for them.
    if (++steps % 64 == 0) {
      state.PauseTiming();
      scene.engine->RunFrame();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CardPlaybackValueStep)->Unit(benchmark::kMicrosecond);

void BM_CardPlaybackPushValue(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Segment s = scene.Decided(Type::MATCH, 2);
  tuvex::UIShow* screen = Counting(scene, s);
  screen->currentValues = {4, 2};
  for (auto _ : state) benchmark::DoNotOptimize(screen->PushValue());
}
BENCHMARK(BM_CardPlaybackPushValue)->Unit(benchmark::kNanosecond);

// Ten decided segments of every kind the card screen counts.
std::shared_ptr<tuvex::Show> PayPerView(const CardScene& scene) {
  auto show = std::make_shared<tuvex::Show>();
  show->showFinished = true;
  show->isP4V = true;
  show->venueCard = tuvex::Show::STANDARD_VENUE;
  const auto tag = [&](Type type) {
    Segment s = scene.Decided(type, 0);
    const std::vector<int> slots = {2, 3, 6, 7};
    for (std::size_t i = 0; i < slots.size(); ++i) {
      s.cards[static_cast<std::size_t>(slots[i])] = scene.wrestlers[i];
      (i < 2 ? s.team1 : s.team2).push_back(scene.wrestlers[i]);
    }
    s.winners = s.team1;
    s.segmentWrestlerRatings.assign(4, 6);
    return s;
  };
  const auto talk = [&](Type type) {
    Segment s = scene.Decided(type, 0);
    s.cards[0] = nullptr;
    for (int i = 0; i < 3; ++i) s.cards[static_cast<std::size_t>(i + 1)] = scene.wrestlers[static_cast<std::size_t>(i)];
    s.winners.clear();
    s.segmentWrestlerRatings.assign(3, 5);
    s.segmentPassed = true;
    return s;
  };
  for (int i = 0; i < 4; ++i) show->segments.push_back(scene.Decided(Type::MATCH, 2));
  show->segments.push_back(tag(Type::TAG_MATCH));
  show->segments.push_back(tag(Type::TAG_MATCH));
  show->segments.push_back(talk(Type::MIC_SPOT));
  show->segments.push_back(talk(Type::SKIT));
  Segment royal = scene.Decided(Type::BATTLE_ROYAL_10, 10);
  royal.matchTarget = 0;
  show->segments.push_back(royal);
  show->segments.push_back(scene.Decided(Type::MATCH, 2));
  return show;
}

void BM_PayPerViewPlayedOnTheCardScreen(benchmark::State& state) {
  CardScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  Watching(scene);
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Screen()->ChangeScreen();
    scene.engine->RunFrames(2);
    tuvex::UIShow::Play(PayPerView(scene));
    state.ResumeTiming();
    tuvex::UIShow* screen = scene.Screen();
    for (frames = 0; screen->Commits() == 0 && frames < 30 * 900; ++frames) scene.engine->RunFrame();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PayPerViewPlayedOnTheCardScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
