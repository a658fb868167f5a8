// Backstage on a ten-year career (a thousand cards), headless in the game's main scene at
// 1080x1920: each shop's list rebuilt over the collection (hardcore, an alignment, training,
// healing and the finishers), a frame of the open training carousel, and that frame rendered by
// the software renderer.
// Expected: each list under 3 ms, a frame under 1 ms and a rendered frame under 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/ui/UIRuntime.h"
#include "shops/ShopScreens.h"
#include "shops/UIBackstage.h"
#include "support/late_scene.h"

namespace {

struct LateBackstage : tuvex::test::LateScene {
  LateBackstage() : LateScene([](tuvex::MainScene& s) { tuvex::ShopScreens::Register(s.Screens()); }) {
    backstage = dynamic_cast<tuvex::UIBackstage*>(screens->GetScreen(tuvex::ScreenType::Backstage));
    // A few injuries, so that the healing list has cells to sort.
    int injured = 0;
    for (auto& card : player->GetWrestlers()) {
      if (++injured > 40) break;
      card->injured = true;
      card->injureDuration = 3;
    }
    screens->Open(tuvex::ScreenType::Backstage);
    engine->RunFrames(2);
  }
  tuvex::UIBackstage* backstage = nullptr;
};

void BM_BackstageHardcoreList(benchmark::State& state) {
  LateBackstage r;
  for (auto _ : state) r.backstage->services->PopulateHardcore();
  state.counters["cells"] = static_cast<double>(r.backstage->services->myViewCards.size());
}
BENCHMARK(BM_BackstageHardcoreList)->Unit(benchmark::kMillisecond);

void BM_BackstageAlignList(benchmark::State& state) {
  LateBackstage r;
  for (auto _ : state) r.backstage->services->PopulateFan(tuvex::WrestlerBaseCard::Align::Tweener);
  state.counters["cells"] = static_cast<double>(r.backstage->services->myViewCards.size());
}
BENCHMARK(BM_BackstageAlignList)->Unit(benchmark::kMillisecond);

void BM_BackstageTrainingList(benchmark::State& state) {
  LateBackstage r;
  r.backstage->ShowTab(tuvex::UIBackstage::Tab::Training);
  for (auto _ : state) r.backstage->training->PopulateTrain();
  state.counters["cells"] = static_cast<double>(r.backstage->training->myViewCards.size());
}
BENCHMARK(BM_BackstageTrainingList)->Unit(benchmark::kMillisecond);

void BM_BackstageInjuredList(benchmark::State& state) {
  LateBackstage r;
  r.backstage->ShowTab(tuvex::UIBackstage::Tab::Injured);
  for (auto _ : state) r.backstage->injured->PopulateInjury();
  state.counters["cells"] = static_cast<double>(r.backstage->injured->myViewCards.size());
}
BENCHMARK(BM_BackstageInjuredList)->Unit(benchmark::kMillisecond);

void BM_BackstageFinishersList(benchmark::State& state) {
  LateBackstage r;
  for (auto _ : state) r.backstage->finishers->PopulateList();
  state.counters["lines"] = static_cast<double>(r.backstage->finishers->checkLines.size());
}
BENCHMARK(BM_BackstageFinishersList)->Unit(benchmark::kMillisecond);

void Frame(benchmark::State& state, bool draw) {
  LateBackstage r;
  r.backstage->ShowTab(tuvex::UIBackstage::Tab::Training);
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_BackstageCarouselFrame(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_BackstageCarouselFrame)->Unit(benchmark::kMicrosecond);
void BM_BackstageCarouselFrameRendered(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_BackstageCarouselFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
