// The collection screen on a late-game collection (a thousand cards), headless in the game's
// main scene at 1080x1920: the list build (ordering, collapsing, the carousel's first cells), a
// change of the letter slider (the listed cards ordered again and the jump), one frame with the
// carousel moving, and that frame rendered by the software renderer.
// Expected: a build under 5 ms, a letter change and a frame under 1 ms, a rendered frame under
// 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardScreens.h"
#include "cards/UICards.h"
#include "platform/ui/UIRuntime.h"
#include "support/late_scene.h"

namespace {

struct LateCollection : tuvex::test::LateScene {
  LateCollection() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    cards = tuvex::UICards::Instance();
    cards->OpenCardRegular();
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  tuvex::UICards* cards = nullptr;
};

void BM_CollectionBuild(benchmark::State& state) {
  LateCollection c;
  for (auto _ : state) {
    c.cards->OpenCardRegular();
    c.engine->RunFrame();
  }
  state.counters["listed"] = c.cards->GetCellsCount();
}
BENCHMARK(BM_CollectionBuild)->Unit(benchmark::kMillisecond);

void BM_CollectionLetterChange(benchmark::State& state) {
  LateCollection c;
  int letter = 0;
  for (auto _ : state) {
    letter = (letter + 7) % 26;
    c.cards->alphabetSlider->SetValue(static_cast<float>(letter));
  }
}
BENCHMARK(BM_CollectionLetterChange)->Unit(benchmark::kMicrosecond);

// The carousel moves a cell every 10 frames, as a slow drag does.
void Move(benchmark::State& state, bool draw) {
  LateCollection c;
  platform::UIRecyclingList* list = c.cards->scroller.Get();
  float position = 0;
  for (auto _ : state) {
    position += tuvex::UICards::CELL / 10;
    if (position > list->ScrollSize()) position = 0;
    list->SetScrollPosition(position);
    c.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_CollectionFrame(benchmark::State& state) { Move(state, false); }
BENCHMARK(BM_CollectionFrame)->Unit(benchmark::kMicrosecond);

void BM_CollectionFrameRendered(benchmark::State& state) { Move(state, true); }
BENCHMARK(BM_CollectionFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
