// The month's angles on a late-game career (1,000 owned cards), headless at 1080x1920: a frame
// of the angles screen with three slots in its carousel, its update alone and with the software
// render, an angle text written and read back, and the year-end awards' proposals (SetAwards:
// the candidates and six chained orderings over ten years of shows). Expected: an update under
// 1 ms, a rendered frame under 10 ms, a text's round trip under 20 us, SetAwards under 5 ms.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "calendar/CalendarScreens.h"
#include "calendar/UIAngles.h"
#include "calendar/UIAwards.h"
#include "cards/CardScreens.h"
#include "data/cards/AngleText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/Paths.h"
#include "platform/ui/UIRuntime.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/bench_scene.h"
#include "support/late_game.h"

namespace {

using tuvex::ScreenType;
using tuvex::UIController;

struct LateAngles {
  LateAngles() {
    tuvex::test::PrepareLateGame();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    player = std::make_unique<tuvex::PlayerController>();
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::CalendarScreens::Register(scene.Screens());
      tuvex::CardScreens::Register(scene.Screens());
    });
    tuvex::test::BuildLateGame(*player);
    player->SetFederation(0);
    controller = UIController::Instance();
    controller->Open(ScreenType::Angles);
    angles = tuvex::UIAngles::Instance();
    angles->Init();
    // Slot 1 a tag team of the first two owned wrestlers, slot 2 a blood feud of the next two.
    std::vector<std::shared_ptr<tuvex::BaseCard>> wrestlers = player->GetCardType(tuvex::CardType::WRESTLER);
    angles->slot2Paid = true;
    angles->viewCards[0]->SelectT();
    angles->viewCards[1]->SelectB();
    engine->RunFrame();
    for (int head = 0; head < 2 && wrestlers.size() >= 4; ++head) {
      angles->viewCards[0]->SetIndex(head);
      angles->viewCards[0]->SetWrestler(wrestlers[static_cast<std::size_t>(head)]);
      angles->viewCards[1]->SetIndex(head);
      angles->viewCards[1]->SetWrestler(wrestlers[static_cast<std::size_t>(head + 2)]);
    }
    engine->RunFrames(10);
  }

  std::unique_ptr<tuvex::PlayerController> player;
  std::unique_ptr<platform::Engine> engine;
  UIController* controller = nullptr;
  tuvex::UIAngles* angles = nullptr;
};

void BM_AnglesFrame(benchmark::State& state, bool render) {
  LateAngles game;
  for (auto _ : state) {
    game.engine->RunFrame();
    if (!render) continue;
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK_CAPTURE(BM_AnglesFrame, update, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnglesFrame, rendered, true)->Unit(benchmark::kMillisecond);

void BM_AngleTextRoundTrip(benchmark::State& state) {
  tuvex::AngleText::Fields fields;
  fields.name = "J. Doe & Lee\\Sr.\nvs\nKay & Moe";
  fields.type = tuvex::CardType::BLOOD_FEUD;
  fields.cardA = "11,13";
  fields.cardB = "12,14";
  fields.regVersion = 950;
  for (auto _ : state) {
    const std::string text = tuvex::AngleText::Write(fields);
    auto back = tuvex::AngleText::Read(text);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_AngleTextRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_SetAwardsLateGame(benchmark::State& state) {
  LateAngles scene;
  scene.controller->Open(ScreenType::Awards);
  scene.engine->RunFrame();
  tuvex::UIAwards* awards = tuvex::UIAwards::Instance();
  if (!awards) return state.SkipWithError("no awards screen");
  scene.player->SetYear(tuvex::test::YEARS - 1);
  for (auto _ : state) {
    awards->Prepare();
    awards->SetAwards();
  }
  state.counters["candidates"] = static_cast<double>(scene.player->GetWrestlers().size());
}
BENCHMARK(BM_SetAwardsLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
