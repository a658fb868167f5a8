// One autofill (the free shuffle of an autofilled show, which books it all anew) of a full
// ten-segment pay-per-view against a 1,000-card collection, headless in the game's main scene:
// the venue, every segment's feud slot and card slots through their setup screens' candidate
// lists, and the merch table. Expected: under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/Paths.h"
#include "player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/late_game.h"

namespace {

using tuvex::Segment;
using SegmentType = Segment::SegmentType;

constexpr std::size_t COLLECTION = 1000;
constexpr int32_t P4V_WEEK = 3;

struct FullShow {
  FullShow() {
    tuvex::test::PrepareLateGame();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    player = std::make_unique<tuvex::PlayerController>();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    tuvex::MainScene scene;
    scene.SetStartUp(false);
    tuvex::BookingScreens::Register(scene.Screens());
    tuvex::CardScreens::Register(scene.Screens());
    scene.Register(*engine);
    engine->Scenes().LoadScene(tuvex::MainScene::MAIN);
    engine->RunFrames(3);
    player->Start();
    player->Init();
    Own();
    player->SetFederation(0);
    player->SetYear(0);
    player->SetMonth(2);
    auto& shows = player->MyShows();
    shows.clear();
    for (int32_t i = 0; i <= P4V_WEEK; ++i) shows.push_back(std::make_shared<tuvex::Show>());
    tuvex::UIShowSetup::week = tuvex::Week(P4V_WEEK, P4V_WEEK);
    tuvex::UIShowSetup::showID = -1;
    controller = tuvex::UIController::Instance();
    controller->Open(tuvex::ScreenType::ShowSetup);
    engine->RunFrames(2);
    board = controller->GetScreen(tuvex::ScreenType::ShowSetup)->GetComponent<tuvex::UIShowSetup>();
    show = player->CurrentShow();
    show->isP4V = true;
    show->segments.clear();
    for (const SegmentType kind : {SegmentType::MATCH, SegmentType::MATCH, SegmentType::MATCH3, SegmentType::TAG_MATCH,
                                   SegmentType::MIC_SPOT, SegmentType::SKIT, SegmentType::BATTLE_ROYAL_20,
                                   SegmentType::TAG3_MATCH, SegmentType::MATCH4, SegmentType::MATCH}) {
      Segment seg;
      seg.id = static_cast<int32_t>(show->segments.size());
      seg.segmentType = kind;
      seg.isPendingSetup = true;
      show->segments.push_back(seg);
    }
    show->segments.back().isTitleMatch = true;
    show->segments.back().titleMatchType = Segment::TitleMatchType::WORLD;
    // Paid already: each run is the free shuffle, which books the whole show again.
    show->autofill = true;
    board->UpdateShow(false);
    engine->RunFrames(2);
  }

  // Every non-wrestler card of the catalogue, then wrestlers (copies under new ids past the
  // catalogue's own) up to 1,000 cards.
  void Own() {
    tuvex::DataLoader& loader = tuvex::DataLoader::Instance();
    for (const auto& [id, card] : loader.matches) player->AddCard(card, true);
    for (const auto& [id, card] : loader.micSpots) player->AddCard(card, true);
    for (const auto& [id, card] : loader.skits) player->AddCard(card, true);
    for (const auto& [id, card] : loader.flavors) player->AddCard(card, true);
    for (const auto& [id, card] : loader.venues) player->AddCard(card, true);
    const std::size_t others = player->MyCards().size();
    tuvex::test::GrowCatalogue(loader.wrestlers.size() + COLLECTION - std::min(COLLECTION, others));
    for (const auto& [id, card] : loader.wrestlers) {
      if (player->MyCards().size() >= COLLECTION) break;
      player->AddCard(card, true);
    }
  }

  std::unique_ptr<tuvex::PlayerController> player;
  std::unique_ptr<platform::Engine> engine;
  tuvex::UIController* controller = nullptr;
  tuvex::UIShowSetup* board = nullptr;
  std::shared_ptr<tuvex::Show> show;
};

void BM_AutofillPayPerView(benchmark::State& state) {
  FullShow game;
  for (auto _ : state) game.board->Autofill();
  int32_t filled = 0;
  for (const Segment& seg : game.show->segments)
    for (const auto& card : seg.cards) filled += card ? 1 : 0;
  state.counters["cards_booked"] = static_cast<double>(filled);
  state.counters["owned"] = static_cast<double>(game.player->MyCards().size());
}
BENCHMARK(BM_AutofillPayPerView)->Unit(benchmark::kMillisecond);

}  // namespace
