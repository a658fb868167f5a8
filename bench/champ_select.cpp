// The championship setup and the federation overview on a late-game career (1,000 owned cards,
// ten years of shows), headless at 1080x1920: opening the setup with no stored holders (the roster
// pool, every title's automatic holder, the champion map and the slot widgets), the overview's
// fill (the main events since the last P4V and the feuds of the last five shows, placed as plain
// panels where the results screen and the card views will place theirs), and a frame of each
// screen, its update alone and with the software render. Expected: opening under 5 ms, the fill
// under 3 ms, an update under 1 ms, a rendered frame under 10 ms.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "calendar/CalendarScreens.h"
#include "calendar/UIChampSelect.h"
#include "calendar/UIReminder.h"
#include "cards/CardScreens.h"
#include "data/seams/CardViewSeam.h"
#include "data/seams/UIResultDisplaySeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/bench_scene.h"
#include "support/late_game.h"

namespace {

using tuvex::ScreenType;
using tuvex::UIController;
using Title = tuvex::Segment::TitleMatchType;

struct LateSetup {
  LateSetup() {
    tuvex::test::PrepareLateGame();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    player = std::make_unique<tuvex::PlayerController>();
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::CalendarScreens::Register(scene.Screens());
      tuvex::CardScreens::Register(scene.Screens());
    });
    tuvex::test::BuildLateGame(*player);
    // Week 3 of every month is its P4V, as the calendar numbers them; the newest month is under
    // way with two weekly shows played.
    auto& shows = player->MyShows();
    for (std::size_t i = 0; i < shows.size(); ++i) shows[i]->isP4V = i % 4 == 3;
    shows.resize(shows.size() - 2);
    // Every blood feud of the catalogue owned, and fought in the segments of the last five shows.
    std::vector<int32_t> feuds;
    for (const auto& [id, card] : tuvex::DataLoader::Instance().flavors)
      if (card->cardType == tuvex::CardType::BLOOD_FEUD && card->icon == 0) {
        player->AddCard(std::make_shared<tuvex::FlavorBaseCard>(*card), true);
        feuds.push_back(id);
      }
    for (std::size_t i = shows.size() - 5, f = 0; i < shows.size() && !feuds.empty(); ++i)
      for (auto& segment : shows[i]->segments) segment.cardIDs[1] = feuds[f++ % feuds.size()];
    player->SetYear(0);
    player->SetFederation(0);
    player->SetChampOneType(Title::TAGTRIOS);
    player->SetChampTwoType(Title::POWER);
    // Plain panels where the features beside the calendar place their result panels and cards.
    tuvex::UIResultDisplaySeam::place.Register([](const tuvex::Segment&, platform::GameObject* parent) {
      return platform::RectTransform::Create("Event", parent)->GetGameObject();
    });
    tuvex::CardViewSeam::place.Register([](const std::shared_ptr<tuvex::BaseCard>&, platform::GameObject* parent) {
      return platform::RectTransform::Create("Feud", parent)->GetGameObject();
    });
    controller = UIController::Instance();
    controller->Open(ScreenType::Main);
    engine->RunFrame();
  }
  ~LateSetup() {
    tuvex::UIResultDisplaySeam::place.Unregister();
    tuvex::CardViewSeam::place.Unregister();
  }
  static void ForgetHolders() {
    platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    for (const auto& key : store.Keys())
      if (key.find("CHAMPION") != std::string::npos) store.DeleteKey(key);
  }
  tuvex::UIReminder* PlaceOverview() {
    platform::GameObject* calendar = controller->GetScreen(ScreenType::MainCalendar)->GetGameObject();
    tuvex::UIReminder::Place(calendar, false);
    return calendar->FindChild("Reminder")->GetComponent<tuvex::UIReminder>();
  }
  static void Clear(const platform::Ref<platform::RectTransform>& holder) {
    platform::GameObject* object = holder->GetGameObject();
    while (object->ChildCount() > 0) platform::DestroyImmediate(object->GetChild(0));
  }

  std::unique_ptr<tuvex::PlayerController> player;
  std::unique_ptr<platform::Engine> engine;
  UIController* controller = nullptr;
};

void BM_OpenSetupWithoutHolders(benchmark::State& state) {
  LateSetup game;
  for (auto _ : state) {
    state.PauseTiming();
    LateSetup::ForgetHolders();
    state.ResumeTiming();
    game.controller->Open(ScreenType::ChampSelect);
    state.PauseTiming();
    game.controller->Open(ScreenType::Main);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSetupWithoutHolders)->Unit(benchmark::kMillisecond);

void BM_SetupFrame(benchmark::State& state, bool render) {
  LateSetup game;
  game.controller->Open(ScreenType::ChampSelect);
  game.engine->RunFrames(10);
  for (auto _ : state) {
    game.engine->RunFrame();
    if (!render) continue;
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK_CAPTURE(BM_SetupFrame, update, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetupFrame, rendered, true)->Unit(benchmark::kMillisecond);

void BM_OverviewFill(benchmark::State& state) {
  LateSetup game;
  game.controller->Open(ScreenType::MainCalendar);
  game.player->LoadChampions();
  tuvex::UIReminder* overview = game.PlaceOverview();
  game.engine->RunFrame();
  for (auto _ : state) {
    state.PauseTiming();
    LateSetup::Clear(overview->container);
    LateSetup::Clear(overview->feudainer);
    state.ResumeTiming();
    overview->Fill();
  }
}
BENCHMARK(BM_OverviewFill)->Unit(benchmark::kMillisecond);

void BM_OverviewFrame(benchmark::State& state, bool render) {
  LateSetup game;
  game.controller->Open(ScreenType::MainCalendar);
  game.player->LoadChampions();
  game.PlaceOverview();
  game.engine->RunFrames(10);
  for (auto _ : state) {
    game.engine->RunFrame();
    if (!render) continue;
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK_CAPTURE(BM_OverviewFrame, update, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OverviewFrame, rendered, true)->Unit(benchmark::kMillisecond);

}  // namespace
