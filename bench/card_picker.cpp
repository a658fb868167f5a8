// A card slot's picking mode in the collection, headless at 1080x1920 over a late-game
// collection (a thousand cards): opening it for a wrestler slot with every owned wrestler as a
// candidate (the candidates copied, listed in order, the carousel laid out on the held card),
// Select on the centred card (handed to the slot, back to the opener and in again), and one frame
// of the carousel moving a card every ten frames, with and without drawing it with the software
// renderer. The portraits are drawn once per character and then cached.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardScreens.h"
#include "cards/UICards.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRuntime.h"
#include "support/late_scene.h"

namespace {

struct PickerScene : tuvex::test::LateScene {
  PickerScene() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    picker = platform::CreateObject("Picker")->AddComponent<tuvex::UISelector>();
    picker->selectorType = tuvex::SelectorType::None;
    picker->type = tuvex::CardType::WRESTLER;
    picker->cards = player->GetCardType(tuvex::CardType::WRESTLER);
    if (!picker->cards.empty()) picker->selectedCard = picker->cards[picker->cards.size() / 2];
    cards = tuvex::UICards::Instance();
    picker->Open();
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  tuvex::UICards* cards = nullptr;
  tuvex::UISelector* picker = nullptr;
};

void BM_PickerOpen(benchmark::State& state) {
  PickerScene s;
  for (auto _ : state) {
    s.picker->Open();
    s.engine->RunFrame();
  }
  state.counters["candidates"] = static_cast<double>(s.picker->cards.size());
  state.counters["listed"] = s.cards->GetCellsCount();
}
BENCHMARK(BM_PickerOpen)->Unit(benchmark::kMillisecond);

void BM_PickerSelect(benchmark::State& state) {
  PickerScene s;
  for (auto _ : state) {
    s.cards->SelectCard();
    s.picker->Open();
    s.engine->RunFrame();
  }
}
BENCHMARK(BM_PickerSelect)->Unit(benchmark::kMillisecond);

void Move(benchmark::State& state, bool draw) {
  PickerScene s;
  platform::UIRecyclingList* list = s.cards->scroller.Get();
  float position = 0;
  for (auto _ : state) {
    position += tuvex::UICards::CELL / 10;
    if (position > list->ScrollSize()) position = 0;
    list->SetScrollPosition(position);
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_PickerMoveFrame(benchmark::State& state) { Move(state, false); }
BENCHMARK(BM_PickerMoveFrame)->Unit(benchmark::kMicrosecond);

void BM_PickerMoveFrameDrawn(benchmark::State& state) { Move(state, true); }
BENCHMARK(BM_PickerMoveFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
