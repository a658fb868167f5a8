// The shell headless at 1080x1920, for every screen type: the screen manager's Open alone, and
// the frame after it (the update step and a software render, as a screenshot draws it). Each
// iteration starts again from the main menu with no overlay left over. The main menu's own frame
// as the player looks at it, update alone and with the render. Also: drawing every federation's
// belts, as the records and championship screens will ask for them, and the foil background's
// frames.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/util/Helper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/FoilFrames.h"
#include "shell/screens/UIPopUp.h"

namespace {

using tuvex::ScreenType;
using tuvex::ScreenTypes;
using tuvex::UIController;

struct Shell {
  Shell() {
    std::string key, iv;
    tuvex::Helper::GenerateKeyIV(key, iv);
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    tuvex::Helper::ReloadCipherSettings();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    // The screens alone, on this player state: no game root, no start-up.
    tuvex::MainScene scene;
    scene.SetStartUp(false);
    scene.Register(*engine);
    engine->Scenes().LoadScene(tuvex::MainScene::MAIN);
    engine->RunFrames(3);
    controller = UIController::Instance();
    controller->Open(ScreenType::Main);
    engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  // Back on the main menu, with what the last screen laid over it gone.
  void Reset(ScreenType shown) {
    if (shown == ScreenType::PopUp) controller->GetScreen(ScreenType::PopUp)->GetGameObject()->SetActive(false);
    const std::string clone = "Canvas/SafeArea/" + std::string(ScreenTypes::Name(shown)) + "(Clone)";
    if (platform::GameObject* overlay = engine->FindPath(clone)) platform::Destroy(overlay);
    if (shown == ScreenType::NowYouKnow)
      platform::Transform::Of(controller->Current()->GetGameObject())->SetLocalScale({1, 1, 1});
    controller->Open(ScreenType::Main);
    engine->RunFrame();
  }
  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  UIController* controller = nullptr;
};

void BM_Open(benchmark::State& state, ScreenType type) {
  Shell shell;
  for (auto _ : state) {
    shell.controller->Open(type);
    state.PauseTiming();
    shell.Reset(type);
    state.ResumeTiming();
  }
}

void BM_FrameAfterOpen(benchmark::State& state, ScreenType type) {
  Shell shell;
  for (auto _ : state) {
    state.PauseTiming();
    shell.controller->Open(type);
    state.ResumeTiming();
    shell.engine->RunFrame();
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    state.PauseTiming();
    SDL_FreeSurface(frame);
    shell.Reset(type);
    state.ResumeTiming();
  }
}

// The main menu as it stands while the player looks at it (music playing, the card background
// looping): one frame's update steps alone, and the update with the software render.
void BM_MenuUpdate(benchmark::State& state) {
  Shell shell;
  shell.engine->Advance(2);
  for (auto _ : state) shell.engine->RunFrame();
}
BENCHMARK(BM_MenuUpdate)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
  Shell shell;
  shell.engine->Advance(2);
  for (auto _ : state) {
    shell.engine->RunFrame();
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// The foil card background's loop, drawn when the animation is first switched on.
void BM_PaintFoilFrames(benchmark::State& state) {
  for (auto _ : state) {
    for (int frame = 0; frame < tuvex::FoilFrames::FRAMES; ++frame)
      benchmark::DoNotOptimize(tuvex::FoilFrames::Paint(frame));
  }
  state.counters["frames"] = tuvex::FoilFrames::FRAMES;
}
BENCHMARK(BM_PaintFoilFrames)->Unit(benchmark::kMillisecond);

void BM_PaintEveryBelt(benchmark::State& state) {
  for (auto _ : state) {
    for (int fed = 0; fed < tuvex::BeltPainter::FEDERATIONS; ++fed)
      for (int type = 0; type < tuvex::BeltPainter::TITLE_TYPES; ++type)
        benchmark::DoNotOptimize(tuvex::BeltPainter::Paint(fed, type));
  }
  state.counters["belts"] = tuvex::BeltPainter::FEDERATIONS * tuvex::BeltPainter::TITLE_TYPES;
}
BENCHMARK(BM_PaintEveryBelt)->Unit(benchmark::kMillisecond);

const bool registered = [] {
  for (ScreenType type : ScreenTypes::All()) {
    const std::string name(ScreenTypes::Name(type));
    benchmark::RegisterBenchmark(("BM_Open/" + name).c_str(), BM_Open, type)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_FrameAfterOpen/" + name).c_str(), BM_FrameAfterOpen, type)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
