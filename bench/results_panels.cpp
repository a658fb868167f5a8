// The results screen with its segment panels, headless at 1080x1920 on the game's catalogue: the
// frame of a just-played ten-segment show with the venue heat bar animating, update alone and
// with the software render a screenshot draws; the display of a ten-segment show reopened (the
// breakdown and the ten panels, wiped and made again); and a wrestler's recent results opened on
// a twenty-year career whose only appearances are in its first show. Expected: under 1 ms,
// 10 ms, 5 ms and 2 ms.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "results/UIResultSingle.h"
#include "shell/MainScene.h"
#include "support/bench_scene.h"
#include "shell/UIController.h"

namespace {

using tuvex::ScreenType;
using tuvex::Segment;

constexpr int SEGMENTS = 10;
constexpr int SHOWS_IN_20_YEARS = 20 * 48;

struct ResultsScene {
  ResultsScene() {
    loaded = tuvex::bench::LoadShippedCatalogue(5);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::ResultsScreens::Register(scene.Screens());
    });
    controller = tuvex::UIController::Instance();
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (!card->IsLocal() && !card->IsJobber() && wrestlers.size() < 2 * SEGMENTS) wrestlers.push_back(id);
  }

  // A played show of ten singles matches, each won by its first wrestler.
  std::shared_ptr<tuvex::Show> TenSegmentShow() const {
    auto show = std::make_shared<tuvex::Show>();
    show->showFinished = true;
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->showRating = 26;
    show->showEarnings = 25000;
    for (int i = 0; i < SEGMENTS; ++i) {
      Segment segment;
      segment.segmentType = Segment::SegmentType::MATCH;
      segment.cardIDs = {Segment::STANDARD_MATCH_CARD};
      segment.team1IDs = {wrestlers[static_cast<std::size_t>(2 * i)]};
      segment.team2IDs = {wrestlers[static_cast<std::size_t>(2 * i + 1)]};
      segment.winnerIDs = segment.team1IDs;
      segment.teamInjured = {false, i % 3 == 0};
      segment.teamSkillChange = {1, 0};
      segment.segmentRating = static_cast<float>(20 + i);
      segment.segmentFinished = true;
      show->segments.push_back(std::move(segment));
    }
    return show;
  }

  tuvex::UIResult* Results() const { return tuvex::UIResult::Instance(); }

  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  tuvex::UIController* controller = nullptr;
  std::vector<int32_t> wrestlers;
  bool loaded = false;
};

ResultsScene& TheScene() {
  static ResultsScene scene;
  return scene;
}

// The ten-segment show just played, committed, its heat bar running (the heat turned on).
void ShowPlayed(ResultsScene& scene) {
  scene.player.MyShows() = {scene.TenSegmentShow()};
  scene.player.SetIsVenueHeat(true);
  tuvex::BookingSession::Instance().week = tuvex::Week(0, 0);
  scene.controller->Open(ScreenType::ShowResults);
  scene.Results()->SetResultsData(true);
  // Past the first picture's wait, into the bars' tweens.
  scene.engine->RunFrames(30);
}

void BM_ResultsFrame(benchmark::State& state) {
  ResultsScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  ShowPlayed(scene);
  for (auto _ : state) scene.engine->RunFrame();
  state.counters["panels"] = static_cast<double>(scene.Results()->results.size());
}
BENCHMARK(BM_ResultsFrame)->Unit(benchmark::kMicrosecond);

void BM_ResultsRenderedFrame(benchmark::State& state) {
  ResultsScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  ShowPlayed(scene);
  for (auto _ : state) {
    scene.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
BENCHMARK(BM_ResultsRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_UpdateResultsOutputTenSegments(benchmark::State& state) {
  ResultsScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  ShowPlayed(scene);
  for (auto _ : state) {
    // Reopened: the breakdown rewritten and the ten panels wiped and placed again.
    scene.Results()->SetResultsData(false);
    state.PauseTiming();
    scene.engine->RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UpdateResultsOutputTenSegments)->Unit(benchmark::kMicrosecond);

void BM_RecentResultsTwentyYears(benchmark::State& state) {
  ResultsScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  // Twenty years of finished shows; the wrestler shown was only in the first, so the walk reads
  // every show and every segment down to it.
  auto& shows = scene.player.MyShows();
  shows.clear();
  for (int k = 0; k < SHOWS_IN_20_YEARS; ++k) shows.push_back(scene.TenSegmentShow());
  const int32_t shown = scene.wrestlers[0];
  for (int k = 1; k < SHOWS_IN_20_YEARS; ++k)
    for (Segment& segment : shows[static_cast<std::size_t>(k)]->segments) {
      if (segment.team1IDs[0] == shown) segment.team1IDs[0] = scene.wrestlers[2];
    }
  tuvex::UIResultSingle::id = shown;
  scene.controller->Open(ScreenType::ShowResultsSingle);
  scene.engine->RunFrame();
  platform::GameObject* view = scene.controller->GetScreen(ScreenType::ShowResultsSingle)->GetGameObject();
  for (auto _ : state) {
    state.PauseTiming();
    view->SetActive(false);
    scene.engine->RunFrame();
    state.ResumeTiming();
    view->SetActive(true);
  }
  state.counters["found"] = static_cast<double>(
      view->GetComponent<tuvex::UIResultSingle>()->results.size() / 2);
}
BENCHMARK(BM_RecentResultsTwentyYears)->Unit(benchmark::kMicrosecond);

}  // namespace
