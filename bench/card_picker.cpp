// The card list a picker opens, headless at 1080x1920 with a 1,000-card collection: filling the
// list (handing it the candidates and laying out the first screen of tiles), and one frame of
// scrolling, a screen's height every 15 frames (half a second), with and without drawing it
// with the software renderer. The portraits are drawn once per character and then cached.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/UISelectorList.h"

namespace {

constexpr int CARDS = 1000;
constexpr int FRAMES_PER_SCREEN = 15;

struct PickerScene {
  PickerScene() {
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    tuvex::CardArt::Register();
    platform::RectTransform* canvasRect = platform::RectTransform::Create("Canvas", nullptr);
    canvasRect->GetGameObject()->AddComponent<platform::Canvas>();
    list = tuvex::UISelectorList::Build(canvasRect->GetGameObject());
    list->GetGameObject()->SetActive(true);
    picker = platform::CreateObject("Picker")->AddComponent<tuvex::UISelector>();
    picker->selectorType = tuvex::SelectorType::None;
    for (int i = 0; i < CARDS; ++i) {
      auto card = std::make_shared<tuvex::WrestlerBaseCard>();
      card->id = 10 + i;
      card->characterNumber = 10 + i;
      card->name = "Wrestler " + std::to_string(i);
      card->currentStats.SkillBase = 20 + i % 30;
      card->currentStats.MicBase = 15 + i % 25;
      card->currentStats.PopBase = 10 + i % 35;
      picker->cards.push_back(card);
    }
    engine->RunFrames(2);
  }
  std::unique_ptr<platform::Engine> engine;
  tuvex::UISelectorList* list = nullptr;
  tuvex::UISelector* picker = nullptr;
};

void BM_PickerFill(benchmark::State& state) {
  PickerScene s;
  for (auto _ : state) {
    s.list->SetPicker(s.picker);
    s.engine->RunFrame();
  }
  state.counters["cards"] = CARDS;
}
BENCHMARK(BM_PickerFill)->Unit(benchmark::kMillisecond);

void Scroll(benchmark::State& state, bool draw) {
  PickerScene s;
  s.list->SetPicker(s.picker);
  s.engine->RunFrame();
  platform::UIRecyclingList* list = s.list->List();
  platform::UIScrollView* view = list->ScrollView();
  const float screen = view->Viewport() ? view->Viewport()->GetRect().height : 1200;
  const float step = screen / FRAMES_PER_SCREEN;
  float position = 0;
  for (auto _ : state) {
    position += step;
    if (position > list->ScrollSize()) position = 0;
    list->SetScrollPosition(position);
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_PickerScrollFrame(benchmark::State& state) { Scroll(state, false); }
BENCHMARK(BM_PickerScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_PickerScrollFrameDrawn(benchmark::State& state) { Scroll(state, true); }
BENCHMARK(BM_PickerScrollFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
