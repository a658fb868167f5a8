// The federation set-up's costs, headless at 1080x1920: one frame of the federation carousel
// while it slides (its update alone, and drawn with the software renderer), the draft opening
// on a 400-wrestler collection, the deal of that pool, and the second brand's roster rebuilding
// its tiles from 400 wrestlers. Then the rivals' world on the shipped catalogue: the dealing of
// the characters, the draw of holders and headlines, the contender ranking over 13 shows, the
// News screen's show list of a late game and one frame of its title page.
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "federations/DraftBoard.h"
#include "federations/FederationContent.h"
#include "federations/UIActivity.h"
#include "federations/UIDraft.h"
#include "federations/UIFCSelect.h"
#include "federations/UIFedResult.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/session/RivalWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/ShellArt.h"
#include "support/late_game.h"

namespace {

constexpr int WRESTLERS = 400;

// 400 single-version wrestlers, every third a lady, in the content loader's version lists.
std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> Collection() {
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> cards;
  auto& loader = tuvex::DataLoader::Instance();
  for (int i = 0; i < WRESTLERS; ++i) {
    auto card = std::make_shared<tuvex::WrestlerBaseCard>();
    card->id = 2000 + i;
    card->characterNumber = 2000 + i;
    card->name = "Wrestler " + std::to_string((i * 7919) % WRESTLERS);
    card->gender = i % 3 != 0;
    loader.gimmicks.Add(card->characterNumber, {card->id});
    cards.push_back(card);
  }
  return cards;
}

struct Scene {
  Scene() {
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    tuvex::ShellArt::Register();
    tuvex::CardArt::Register();
    tuvex::FederationContent::Fill(tuvex::DataLoader::Instance());
    platform::RectTransform* canvasRect = platform::RectTransform::Create("Canvas", nullptr);
    canvasRect->GetGameObject()->AddComponent<platform::Canvas>();
    canvas = canvasRect->GetGameObject();
  }
  std::unique_ptr<platform::Engine> engine;
  platform::GameObject* canvas = nullptr;
};

void Carousel(benchmark::State& state, bool draw) {
  Scene s;
  tuvex::UIFCSelect* feds = tuvex::UIFCSelect::Build(s.canvas, tuvex::SetupMenuType::FEDERATIONS);
  feds->GetGameObject()->SetActive(true);
  s.engine->RunFrames(2);
  int frame = 0;
  for (auto _ : state) {
    // Every half second the strip is thrown off centre again, so that each frame slides.
    if (frame++ % 15 == 0) feds->container->SetAnchoredPosition({-300.0f - 200.0f * (frame % 4), 0});
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_CarouselFrame(benchmark::State& state) { Carousel(state, false); }
BENCHMARK(BM_CarouselFrame)->Unit(benchmark::kMicrosecond);

void BM_CarouselFrameDrawn(benchmark::State& state) { Carousel(state, true); }
BENCHMARK(BM_CarouselFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_DraftOpen(benchmark::State& state) {
  Scene s;
  const auto owned = Collection();
  tuvex::DraftBoard board;
  for (auto _ : state) board.Open(owned);
  state.counters["pool"] = static_cast<double>(board.Pool().size());
}
BENCHMARK(BM_DraftOpen)->Unit(benchmark::kMillisecond);

void BM_DraftSend(benchmark::State& state) {
  Scene s;
  const auto owned = Collection();
  tuvex::DraftBoard board;
  for (auto _ : state) {
    state.PauseTiming();
    board.Open(owned);
    state.ResumeTiming();
    benchmark::DoNotOptimize(board.Send());
  }
}
BENCHMARK(BM_DraftSend)->Unit(benchmark::kMicrosecond);

void BM_RosterRebuild(benchmark::State& state) {
  Scene s;
  tuvex::UIDraft* roster = tuvex::UIDraft::Build(s.canvas);
  roster->GetGameObject()->SetActive(true);
  s.engine->RunFrames(2);
  std::vector<tuvex::UIDraft::Card> queue;
  for (const auto& card : Collection()) queue.push_back(card);
  for (auto _ : state) {
    roster->Init(queue);
    s.engine->RunFrame();
  }
  state.counters["tiles"] = static_cast<double>(roster->myViewCards.size());
}
BENCHMARK(BM_RosterRebuild)->Unit(benchmark::kMillisecond);

// A late game's player state, made once: the shipped catalogue grown to 1,000 cards, all owned,
// and ten years of finished shows.
tuvex::PlayerController& LateGame() {
  static tuvex::PlayerController* player = [] {
    tuvex::test::PrepareLateGame();
    auto* p = new tuvex::PlayerController();
    tuvex::test::BuildLateGame(*p);
    return p;
  }();
  return *player;
}

void BM_RivalDeal(benchmark::State& state) {
  LateGame();
  for (auto _ : state) tuvex::UIActivity::GetData();
  state.counters["characters"] = static_cast<double>(tuvex::RivalWorld::Instance().otherFeds[0].charNumbers.size());
}
BENCHMARK(BM_RivalDeal)->Unit(benchmark::kMillisecond);

void BM_RivalDraw(benchmark::State& state) {
  tuvex::PlayerController& player = LateGame();
  // The draw against a player who owns no wrestler yet: every rival's pool is whole.
  tuvex::PlayerController fresh;
  for (auto _ : state) {
    state.PauseTiming();
    tuvex::UIActivity::GetData();
    state.ResumeTiming();
    tuvex::UIActivity::GenerateOtherFeds();
  }
  tuvex::IPlayerController::Register(&player);
}
BENCHMARK(BM_RivalDraw)->Unit(benchmark::kMillisecond);

void BM_Contenders(benchmark::State& state) {
  tuvex::PlayerController& player = LateGame();
  tuvex::ShowList last(player.MyShows().end() - 13, player.MyShows().end());
  const int32_t champ = last.front()->segments.front().team1IDs.front();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        tuvex::UIActivity::GetContenders(last, 0, champ, tuvex::Segment::TitleMatchType::WORLD, 13));
}
BENCHMARK(BM_Contenders)->Unit(benchmark::kMicrosecond);

void BM_LoadMyShows(benchmark::State& state) {
  LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::UIActivity::ShowsOf(0));
}
BENCHMARK(BM_LoadMyShows)->Unit(benchmark::kMillisecond);

void NewsFrame(benchmark::State& state, bool draw) {
  LateGame();
  Scene s;
  tuvex::UIActivity* news = tuvex::UIActivity::Build(s.canvas);
  news->GetGameObject()->SetActive(true);
  s.engine->RunFrames(2);
  int frame = 0;
  for (auto _ : state) {
    // A page is drawn afresh every half second, as the next button does.
    if (frame++ % 15 == 0) news->Forward(0);
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_NewsFrame(benchmark::State& state) { NewsFrame(state, false); }
BENCHMARK(BM_NewsFrame)->Unit(benchmark::kMicrosecond);

void BM_NewsFrameDrawn(benchmark::State& state) { NewsFrame(state, true); }
BENCHMARK(BM_NewsFrameDrawn)->Unit(benchmark::kMillisecond);

// A rival's pay-per-view against the late game: made, filled, simulated and given its ids.
void RivalShowReady() {
  LateGame();
  tuvex::UIActivity::GetData();
  tuvex::ShowTemplates::Instance().Load();
  tuvex::RivalWorld::Instance().currentFed = 1;
}

void BM_RivalShowMade(benchmark::State& state) {
  RivalShowReady();
  tuvex::UIFedResult screen;
  for (auto _ : state) {
    screen.showData = screen.GetShow(0);
    screen.Autofill();
    screen.SetUpSegmentID();
  }
  state.counters["segments"] = static_cast<double>(screen.showData.segments.size());
}
BENCHMARK(BM_RivalShowMade)->Unit(benchmark::kMicrosecond);

void BM_RivalShowDecoded(benchmark::State& state) {
  RivalShowReady();
  tuvex::PlayerController& player = LateGame();
  const tuvex::UIFedResult::FedWeek week = tuvex::UIFedResult::WeekOf(player);
  tuvex::UIFedResult screen;
  screen.PrepareShow(1, week);
  for (auto _ : state) {
    // A restarted game: only the stored copy is there.
    screen.fed1Data = tuvex::Show{};
    screen.PrepareShow(1, week);
  }
  state.counters["segments"] = static_cast<double>(screen.showData.segments.size());
}
BENCHMARK(BM_RivalShowDecoded)->Unit(benchmark::kMicrosecond);

void FedResultsFrame(benchmark::State& state, bool draw) {
  RivalShowReady();
  Scene s;
  tuvex::UIFedResult* results = tuvex::UIFedResult::Build(s.canvas);
  results->GetGameObject()->SetActive(true);
  s.engine->RunFrames(2);
  for (auto _ : state) {
    s.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  state.counters["panels"] = static_cast<double>(results->results.size());
}

void BM_FedResultsFrame(benchmark::State& state) { FedResultsFrame(state, false); }
BENCHMARK(BM_FedResultsFrame)->Unit(benchmark::kMicrosecond);

void BM_FedResultsFrameDrawn(benchmark::State& state) { FedResultsFrame(state, true); }
BENCHMARK(BM_FedResultsFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
