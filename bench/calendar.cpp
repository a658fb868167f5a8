// The calendar on a late-game career (ten years of finished shows, a thousand cards), headless in
// the game's main scene at 1080x1920: a showing of the calendar (the login count, every cell and
// the house cell drawn, the ratings table), the month's pay-per-view panel built and laid out,
// one frame with the calendar open, and one software-rendered frame of it.
// Expected: a showing and the panel under 2 ms each, a frame under 1 ms, a rendered frame under
// 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "calendar/CalendarScreens.h"
#include "data/session/CalendarSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/Paths.h"
#include "platform/ui/UIRuntime.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/late_game.h"

namespace {

struct LateCalendar {
  LateCalendar() {
    tuvex::test::PrepareLateGame();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    player = std::make_unique<tuvex::PlayerController>();
    player->Start();
    player->Init();
    tuvex::test::BuildLateGame(*player);
    player->SetFederation(0);
    // The last month of the ten years played: every cell finished.
    player->SetYear(tuvex::test::YEARS - 1);
    player->SetMonth(11);
    scene.SetStartUp(false);
    tuvex::CalendarScreens::Register(scene.Screens());
    scene.Register(*engine);
    engine->Scenes().LoadScene(tuvex::MainScene::MAIN);
    engine->RunFrame();
    screens = tuvex::UIController::Instance();
    screens->Open(tuvex::ScreenType::MainCalendar);
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<tuvex::PlayerController> player;
  tuvex::MainScene scene;
  tuvex::UIController* screens = nullptr;
};

void BM_CalendarShowing(benchmark::State& state) {
  LateCalendar c;
  for (auto _ : state) {
    state.PauseTiming();
    c.screens->Open(tuvex::ScreenType::Main);
    tuvex::CalendarSession::Instance().isTVReward = true;
    state.ResumeTiming();
    c.screens->Open(tuvex::ScreenType::MainCalendar);
  }
}
BENCHMARK(BM_CalendarShowing)->Unit(benchmark::kMicrosecond);

void BM_P4VPanelBuild(benchmark::State& state) {
  LateCalendar c;
  for (auto _ : state) {
    c.screens->Open(tuvex::ScreenType::AddP4V);
    // The options are laid out in the panel's first frame.
    c.engine->RunFrame();
    state.PauseTiming();
    if (platform::GameObject* panel = c.engine->FindPath("Canvas/SafeArea/AddP4V(Clone)")) platform::Destroy(panel);
    c.screens->Open(tuvex::ScreenType::MainCalendar);
    c.engine->RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_P4VPanelBuild)->Unit(benchmark::kMicrosecond);

void BM_CalendarFrame(benchmark::State& state) {
  LateCalendar c;
  for (auto _ : state) c.engine->RunFrame();
}
BENCHMARK(BM_CalendarFrame)->Unit(benchmark::kMicrosecond);

void BM_CalendarSoftwareFrame(benchmark::State& state) {
  LateCalendar c;
  for (auto _ : state) {
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_CalendarSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
