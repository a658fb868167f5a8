// The segment reroll on the results screen, headless at 1080x1920 on the game's catalogue: one
// reroll of a ten-segment pay-per-view (the copy, the new simulation, the ids and the show's
// rating and earnings worked out again, the panel and figures redrawn), and keeping the new result
// with its saves on a late-game career (ten years of shows, a thousand cards). Expected: under
// 1 ms and under 30 ms.
#include <memory>
#include <string>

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
#include "player/PlayerController.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "results/UISegmentReroll.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/bench_scene.h"
#include "support/late_game.h"

namespace {

using tuvex::ScreenType;
using tuvex::Segment;

constexpr int SEGMENTS = 10;

struct RerollScene {
  RerollScene() {
    loaded = tuvex::bench::LoadShippedCatalogue(5);
    engine =
        tuvex::bench::StartMainScene([](tuvex::MainScene& scene) { tuvex::ResultsScreens::Register(scene.Screens()); });
    controller = tuvex::UIController::Instance();
    const tuvex::DataLoader& data = tuvex::DataLoader::Instance();
    player.AddCard(data.GetCard(Segment::STANDARD_MATCH_CARD), true);
    for (const auto& [id, card] : data.wrestlers)
      if (!card->IsLocal() && !card->IsJobber() && wrestlers.size() < 2 * SEGMENTS) {
        wrestlers.push_back(id);
        player.AddCard(card, true);
      }
  }

  // A played pay-per-view of ten singles matches between owned wrestlers, each won by the first.
  std::shared_ptr<tuvex::Show> TenSegmentPayPerView() const {
    auto show = std::make_shared<tuvex::Show>();
    show->showFinished = true;
    show->isP4V = true;
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->showRating = 26;
    show->showEarnings = 25000;
    show->ticketCost = 9000;
    show->sponsorCost = 2000;
    const tuvex::DataLoader& data = tuvex::DataLoader::Instance();
    for (int i = 0; i < SEGMENTS; ++i) {
      Segment segment;
      segment.segmentType = Segment::SegmentType::MATCH;
      const auto a = player.GetCard(wrestlers[static_cast<std::size_t>(2 * i)]);
      const auto b = player.GetCard(wrestlers[static_cast<std::size_t>(2 * i + 1)]);
      segment.cards = {data.GetCard(Segment::STANDARD_MATCH_CARD), nullptr, a, nullptr, b};
      segment.team1 = {std::dynamic_pointer_cast<tuvex::WrestlerBaseCard>(a)};
      segment.team2 = {std::dynamic_pointer_cast<tuvex::WrestlerBaseCard>(b)};
      segment.winners = segment.team1;
      segment.segmentRating = static_cast<float>(20 + i);
      segment.segmentFinished = true;
      show->segments.push_back(std::move(segment));
    }
    return show;
  }

  // The show just played and committed; the first panel's reroll control, started.
  tuvex::UISegmentReroll* Played(std::shared_ptr<tuvex::Show> show) {
    auto& shows = player.MyShows();
    shows.push_back(std::move(show));
    tuvex::BookingSession::Instance().week = tuvex::Week(3, static_cast<int32_t>(shows.size()) - 1);
    controller->Open(ScreenType::ShowResults);
    tuvex::UIResult::Instance()->SetResultsData(true);
    engine->RunFrames(2);
    tuvex::UIResult* results = tuvex::UIResult::Instance();
    if (results->results.empty() || !results->results[0].Get()) return nullptr;
    return results->results[0]->GetComponentInChildren<tuvex::UISegmentReroll>(true);
  }

  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  tuvex::UIController* controller = nullptr;
  std::vector<int32_t> wrestlers;
  bool loaded = false;
};

RerollScene& TheScene() {
  static RerollScene scene;
  return scene;
}

void BM_RerollTenSegmentPayPerView(benchmark::State& state) {
  RerollScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  auto show = scene.TenSegmentPayPerView();
  tuvex::UISegmentReroll* control = scene.Played(show);
  if (!control || control->segmentIndex != 0) return state.SkipWithError("no reroll control on the first panel");
  for (auto _ : state) {
    state.PauseTiming();
    // Each reroll starts from the first result again.
    if (control->rerollSegment) show->segments[0] = *control->rerollSegment;
    show->segments[0].cards.clear();
    state.ResumeTiming();
    control->Rerun();
  }
  state.counters["rating"] = show->showRating;
}
BENCHMARK(BM_RerollTenSegmentPayPerView)->Unit(benchmark::kMicrosecond);

void BM_SelectWithSavesLateGame(benchmark::State& state) {
  RerollScene& scene = TheScene();
  if (!scene.loaded) return state.SkipWithError("the catalogue did not load");
  static const bool late = (tuvex::test::BuildLateGame(scene.player), true);
  (void)late;
  auto show = scene.TenSegmentPayPerView();
  tuvex::UISegmentReroll* control = scene.Played(show);
  if (!control || control->segmentIndex != 0) return state.SkipWithError("no reroll control on the first panel");
  for (auto _ : state) {
    state.PauseTiming();
    if (control->rerollSegment) show->segments[0] = *control->rerollSegment;
    show->segments[0].cards.clear();
    control->Rerun();
    state.ResumeTiming();
    control->Select();
  }
  state.counters["shows"] = static_cast<double>(scene.player.MyShows().size());
}
BENCHMARK(BM_SelectWithSavesLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
