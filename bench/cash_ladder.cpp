// The cash ladder and Backstage's Finishers tab on a ten-year career, headless in the game's
// main scene at 1080x1920: a frame with the ladder open over the calendar (its countdown running
// on a full ladder), that frame rendered by the software renderer, and a frame of the Finishers
// tab's list, plain and rendered.
// Expected: a frame under 1 ms and a rendered frame under 10 ms.
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/seams/UIRewardsSeam.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/UIRuntime.h"
#include "shops/ShopScreens.h"
#include "shops/UIBackstage.h"
#include "support/late_scene.h"

namespace {

struct LateShops : tuvex::test::LateScene {
  LateShops() : LateScene([](tuvex::MainScene& s) { tuvex::ShopScreens::Register(s.Screens()); }) {}
};

void LadderFrame(benchmark::State& state, bool full, bool draw) {
  LateShops r;
  if (full) platform::KeyValueStore::Instance().SetBytes("RewardsViewed", std::vector<uint8_t>(8, 1));
  r.screens->Open(tuvex::ScreenType::MainCalendar);
  r.engine->RunFrames(2);
  tuvex::UIRewardsSeam::show.Call();
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  platform::KeyValueStore::Instance().DeleteKey("RewardsViewed");
}

void BM_LadderFrame(benchmark::State& state) { LadderFrame(state, false, false); }
BENCHMARK(BM_LadderFrame)->Unit(benchmark::kMicrosecond);
void BM_LadderFullCountdownFrame(benchmark::State& state) { LadderFrame(state, true, false); }
BENCHMARK(BM_LadderFullCountdownFrame)->Unit(benchmark::kMicrosecond);
void BM_LadderFrameRendered(benchmark::State& state) { LadderFrame(state, false, true); }
BENCHMARK(BM_LadderFrameRendered)->Unit(benchmark::kMillisecond);

void FinishersFrame(benchmark::State& state, bool draw) {
  LateShops r;
  r.screens->Open(tuvex::ScreenType::Backstage);
  r.engine->RunFrames(2);
  auto* backstage = dynamic_cast<tuvex::UIBackstage*>(r.screens->GetScreen(tuvex::ScreenType::Backstage));
  if (!backstage) return state.SkipWithError("no Backstage screen");
  backstage->ShowTab(tuvex::UIBackstage::Tab::Finishers);
  r.engine->RunFrames(3);
  state.counters["lines"] = static_cast<double>(backstage->finishers->checkLines.size());
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_FinishersTabFrame(benchmark::State& state) { FinishersFrame(state, false); }
BENCHMARK(BM_FinishersTabFrame)->Unit(benchmark::kMicrosecond);
void BM_FinishersTabFrameRendered(benchmark::State& state) { FinishersFrame(state, true); }
BENCHMARK(BM_FinishersTabFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
