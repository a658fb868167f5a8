// Filling a card slot in the collection's picking mode, headless at 1080x1920 over a late-game
// collection (a thousand cards): the filter steps over a thousand candidates, Select's checks on
// a refused card (the overlay shown, nothing handed back), and one frame with the heat bar
// moving, with and without drawing it with the software renderer.
// Expected: each filter step under 3 ms, Select's checks under 100 us, a frame under 1 ms and a
// rendered one under 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardScreens.h"
#include "cards/UICards.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRuntime.h"
#include "support/late_scene.h"

namespace {

struct PickingScene : tuvex::test::LateScene {
  PickingScene() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    picker = platform::CreateObject("Picker")->AddComponent<tuvex::UISelector>();
    picker->selectorType = tuvex::SelectorType::None;
    picker->type = tuvex::CardType::WRESTLER;
    picker->cards = player->MyCards();
    if (picker->cards.size() > 1000) picker->cards.resize(1000);
    cards = tuvex::UICards::Instance();
    picker->Open();
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  tuvex::UICards* cards = nullptr;
  tuvex::UISelector* picker = nullptr;
};

void BM_PickingApplyFilter(benchmark::State& state) {
  PickingScene s;
  for (auto _ : state) s.cards->ApplyFilter();
  state.counters["candidates"] = static_cast<double>(s.picker->cards.size());
}
BENCHMARK(BM_PickingApplyFilter)->Unit(benchmark::kMillisecond);

void BM_PickingApplyMultiFilter(benchmark::State& state) {
  PickingScene s;
  for (auto _ : state) s.cards->ApplyMultiFilter();
}
BENCHMARK(BM_PickingApplyMultiFilter)->Unit(benchmark::kMillisecond);

// A wrestler made injured is refused on each Select: every check runs and the slot stays open.
void BM_PickingSelectChecks(benchmark::State& state) {
  PickingScene s;
  tuvex::CardView* view = s.cards->currentCard.Get();
  auto* wrestler = view ? dynamic_cast<tuvex::WrestlerBaseCard*>(view->card.get()) : nullptr;
  if (!wrestler) {
    state.SkipWithError("no wrestler in focus");
    return;
  }
  wrestler->injured = true;
  for (auto _ : state) s.cards->SelectCard();
  wrestler->injured = false;
}
BENCHMARK(BM_PickingSelectChecks)->Unit(benchmark::kMicrosecond);

// The bar moved between two heats every ten frames.
void HeatBar(benchmark::State& state, bool draw) {
  PickingScene s;
  if (platform::GameObject* bar = s.cards->heatPanel.Get()) bar->SetActive(true);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 10 == 0) s.cards->VenueHeatBar(frame % 20 < 10 ? "Hottest" : "Coldest");
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_PickingHeatBarFrame(benchmark::State& state) { HeatBar(state, false); }
BENCHMARK(BM_PickingHeatBarFrame)->Unit(benchmark::kMicrosecond);

void BM_PickingHeatBarFrameDrawn(benchmark::State& state) { HeatBar(state, true); }
BENCHMARK(BM_PickingHeatBarFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
