// The card shops on a ten-year career (a thousand cards) over the shipped catalogue, headless in
// the game's main scene at 1080x1920: a daily roll of the nine slots with their cards drawn, one
// slot's roll, a purchase with its saves, and a Shop frame during the purchase reveal, updated
// and rendered by the software renderer.
// Expected: a roll under 2 ms, a slot's roll under 50 us, a purchase under 20 ms, a reveal frame
// under 1 ms and rendered under 10 ms. The showcase and X-Factor tabs: each rotation time under
// 1 us, a showcase roll under 200 us, an X-Factor refill under 100 us, a tab's frame under 1 ms
// and rendered under 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/catalogue/DataLoader.h"
#include "platform/ui/UIRuntime.h"
#include "shops/ShopScreens.h"
#include "shops/UICardBuy.h"
#include "shops/UIShopScreen.h"
#include "shops/UIShopSeven.h"
#include "shops/UIShopXFactor.h"
#include "support/late_scene.h"

namespace {

// 2026-12-31 08:00:00 UTC.
constexpr int64_t EIGHT_AM = 1798704000;

struct LateShop : tuvex::test::LateScene {
  LateShop() : LateScene([](tuvex::MainScene& s) { tuvex::ShopScreens::Register(s.Screens()); }) {
    tuvex::DataLoader::Instance().SetServerTime(EIGHT_AM);
    player->SetCash(2000000000);
    screens->Open(tuvex::ScreenType::Shop);
    engine->RunFrames(2);
    daily = dynamic_cast<tuvex::UIShopScreen*>(screens->GetScreen(tuvex::ScreenType::Shop))->daily.Get();
  }
  // The first slot that offers a card.
  int Offered() const {
    for (std::size_t i = 0; i < daily->storeCards.size(); ++i)
      if (!tuvex::Shop::IsPlaceholder(daily->storeCards[i].get())) return static_cast<int>(i);
    return -1;
  }
  tuvex::UIShop* daily = nullptr;
};

// One career for the whole program: a purchase leaves the shared test catalogue in a state that a
// second late career cannot be built from.
LateShop& Career() {
  static LateShop career;
  return career;
}

void BM_ShopDailyRoll(benchmark::State& state) {
  LateShop& r = Career();
  for (auto _ : state) r.daily->SelectNewCards();
  state.counters["pool"] = static_cast<double>(r.daily->rarityCards.size());
}
BENCHMARK(BM_ShopDailyRoll)->Unit(benchmark::kMillisecond);

void BM_ShopSlotRoll(benchmark::State& state) {
  LateShop& r = Career();
  for (auto _ : state)
    benchmark::DoNotOptimize(r.daily->RollForCard(0, tuvex::UIShop::Kind::WRESTLER, false, false, false));
}
BENCHMARK(BM_ShopSlotRoll)->Unit(benchmark::kMicrosecond);


// The purchase and the frame whose store commit writes what it saved.
void BM_ShopPurchase(benchmark::State& state) {
  LateShop& r = Career();
  int64_t paid = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r.daily->SelectNewCards();
    const int slot = r.Offered();
    const int32_t before = r.player->Cash();
    state.ResumeTiming();
    if (slot >= 0) r.daily->BuyCard(slot);
    r.engine->RunFrames(1);
    state.PauseTiming();
    paid += r.player->Cash() < before ? 1 : 0;
    ++runs;
    // The card goes back, so that the pool never runs dry over the runs.
    if (slot >= 0) r.player->RemoveCard(r.daily->storeCards[static_cast<std::size_t>(slot)]->id);
    r.daily->StopAllRoutines();
    state.ResumeTiming();
  }
  state.counters["paid"] = runs ? static_cast<double>(paid) / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_ShopPurchase)->Unit(benchmark::kMillisecond);

void RevealFrame(benchmark::State& state, bool draw) {
  LateShop& r = Career();
  const int slot = r.Offered();
  int64_t frames = 0, revealing = 0;
  for (auto _ : state) {
    if (!r.daily->isRevealing && slot >= 0) {
      // A reveal ended: the next one starts from its slot afresh, outside the timing.
      state.PauseTiming();
      r.daily->StartReveal(slot, nullptr);
      r.engine->RunFrames(1);
      state.ResumeTiming();
    }
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
    ++frames;
    revealing += r.daily->isRevealing ? 1 : 0;
  }
  state.counters["revealing"] = frames ? static_cast<double>(revealing) / static_cast<double>(frames) : 0;
}

void BM_ShopRevealFrame(benchmark::State& state) { RevealFrame(state, false); }
BENCHMARK(BM_ShopRevealFrame)->Unit(benchmark::kMicrosecond);
void BM_ShopRevealFrameRendered(benchmark::State& state) { RevealFrame(state, true); }
BENCHMARK(BM_ShopRevealFrameRendered)->Unit(benchmark::kMillisecond);

void BM_ShowcaseRotationTime(benchmark::State& state) {
  int64_t now = EIGHT_AM;
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::UIShopSeven::NextRotation(now += 37));
}
BENCHMARK(BM_ShowcaseRotationTime)->Unit(benchmark::kNanosecond);

void BM_XFactorRotationTime(benchmark::State& state) {
  int64_t now = EIGHT_AM;
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::UIShopXFactor::NextRotation(now += 37, 17280));
}
BENCHMARK(BM_XFactorRotationTime)->Unit(benchmark::kNanosecond);

tuvex::UIShopScreen* ShopScreen(LateShop& r) {
  return dynamic_cast<tuvex::UIShopScreen*>(r.screens->GetScreen(tuvex::ScreenType::Shop));
}

void BM_ShowcaseRoll(benchmark::State& state) {
  LateShop& r = Career();
  tuvex::UIShopSeven* showcase = ShopScreen(r)->showcase.Get();
  if (!showcase) return state.SkipWithError("no showcase tab");
  showcase->GenerateStoreLibrary();
  for (auto _ : state) benchmark::DoNotOptimize(showcase->RollForCard());
  state.counters["pool"] = static_cast<double>(showcase->rarityCards.size());
}
BENCHMARK(BM_ShowcaseRoll)->Unit(benchmark::kMicrosecond);

void BM_XFactorRefill(benchmark::State& state) {
  LateShop& r = Career();
  tuvex::UIShopXFactor* xfactor = ShopScreen(r)->xfactor.Get();
  if (!xfactor) return state.SkipWithError("no X-Factor tab");
  for (auto _ : state) xfactor->SelectNewCards();
}
BENCHMARK(BM_XFactorRefill)->Unit(benchmark::kMicrosecond);

void TabFrame(benchmark::State& state, tuvex::UIShopScreen::Tab tab, bool draw) {
  LateShop& r = Career();
  ShopScreen(r)->ShowTab(tab);
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  ShopScreen(r)->ShowTab(tuvex::UIShopScreen::Tab::Daily);
}

void BM_ShowcaseTabFrame(benchmark::State& state) { TabFrame(state, tuvex::UIShopScreen::Tab::Showcase, false); }
BENCHMARK(BM_ShowcaseTabFrame)->Unit(benchmark::kMicrosecond);
void BM_ShowcaseTabFrameRendered(benchmark::State& state) { TabFrame(state, tuvex::UIShopScreen::Tab::Showcase, true); }
BENCHMARK(BM_ShowcaseTabFrameRendered)->Unit(benchmark::kMillisecond);
void BM_XFactorTabFrame(benchmark::State& state) { TabFrame(state, tuvex::UIShopScreen::Tab::XFactor, false); }
BENCHMARK(BM_XFactorTabFrame)->Unit(benchmark::kMicrosecond);
void BM_XFactorTabFrameRendered(benchmark::State& state) { TabFrame(state, tuvex::UIShopScreen::Tab::XFactor, true); }
BENCHMARK(BM_XFactorTabFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
