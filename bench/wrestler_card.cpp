// The wrestler card on a late-game career (ten years of shows, a thousand cards), headless in the
// game's main scene at 1080x1920, with the collection entered from the calendar: binding a
// four-version wrestler to its front and adjusting it (tabs, missing versions, belts, lines,
// badge), filling its back (record over every finished show, factions, tag teams), one frame
// with the card turned, and that frame rendered by the software renderer.
// Expected: a bind and adjust under 0.5 ms, a back filled under 2 ms, a frame under 1 ms, a
// rendered frame under 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardScreens.h"
#include "cards/CardViewBackWrestler.h"
#include "cards/UICards.h"
#include "cards/WrestlerCardView.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIRuntime.h"
#include "support/late_scene.h"

namespace {

struct WrestlerCard : tuvex::test::LateScene {
  WrestlerCard() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    screens->Open(tuvex::ScreenType::MainCalendar);
    screens->Open(tuvex::ScreenType::CardView);
    cards = tuvex::UICards::Instance();
    cards->OpenCardRegular();
    engine->RunFrames(3);
    // A wrestler of four versions that the career owns.
    const tuvex::DataLoader& loader = tuvex::DataLoader::Instance();
    for (const auto& [number, versions] : loader.gimmicks) {
      if (versions.size() != 4 || !player->IsOwned(versions[0])) continue;
      wrestler = std::dynamic_pointer_cast<tuvex::WrestlerBaseCard>(player->GetCard(versions[0]));
      if (wrestler) break;
    }
    for (const auto& entry : cards->cardPrefabs)
      if (entry.cardType == tuvex::CardType::WRESTLER) prefab = entry.frontPrefab.Get();
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), cards->GetGameObject());
    copy->SetActive(true);
    view = copy->GetComponent<tuvex::WrestlerCardView>();
  }
  tuvex::UICards* cards = nullptr;
  tuvex::CardView* prefab = nullptr;
  tuvex::WrestlerCardView* view = nullptr;
  std::shared_ptr<tuvex::WrestlerBaseCard> wrestler;
};

void BM_WrestlerBindAndAdjust(benchmark::State& state) {
  WrestlerCard c;
  if (!c.wrestler) return state.SkipWithError("no owned four-version wrestler");
  for (auto _ : state) {
    c.view->SelectCard(c.wrestler);
    c.view->AdjustCard(&c.cards->myCards);
  }
  state.counters["tabs"] = c.view->wcards ? static_cast<double>(c.view->wcards->size()) : 0;
}
BENCHMARK(BM_WrestlerBindAndAdjust)->Unit(benchmark::kMicrosecond);

void BM_WrestlerBackFill(benchmark::State& state) {
  WrestlerCard c;
  if (!c.wrestler) return state.SkipWithError("no owned four-version wrestler");
  c.view->SelectCard(c.wrestler);
  c.view->AdjustCard(&c.cards->myCards);
  c.view->ManualSelectBack();
  auto* back = dynamic_cast<tuvex::CardViewBackWrestler*>(c.view->cardBack.Get());
  if (!back) return state.SkipWithError("no wrestler back");
  for (auto _ : state) back->UpdateBackInfo(c.wrestler);
}
BENCHMARK(BM_WrestlerBackFill)->Unit(benchmark::kMicrosecond);

// The carousel's centred wrestler turned to its back, frame after frame.
void Turned(benchmark::State& state, bool draw) {
  WrestlerCard c;
  if (!c.wrestler) return state.SkipWithError("no owned four-version wrestler");
  c.cards->SwitchToSelected(c.wrestler->id, false);
  c.engine->RunFrames(3);
  if (tuvex::CardView* centred = c.cards->currentCard.Get()) centred->Flip();
  c.engine->RunFrames(30);
  for (auto _ : state) {
    c.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_WrestlerTurnedFrame(benchmark::State& state) { Turned(state, false); }
BENCHMARK(BM_WrestlerTurnedFrame)->Unit(benchmark::kMicrosecond);

void BM_WrestlerTurnedFrameRendered(benchmark::State& state) { Turned(state, true); }
BENCHMARK(BM_WrestlerTurnedFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
