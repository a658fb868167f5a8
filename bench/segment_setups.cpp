// The match, battle royal and mic spot setups on a collection of 1,000 cards, headless: opening
// each (its pickers filled through the booking rules, its rows drawn, and the frame that lays it
// out), and one frame of the floating bonus labels with nine of them. Expected: under 5 ms to
// open, under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/ScreenType.h"
#include "shell/kit/ShellArt.h"

namespace {

using tuvex::Segment;
using SegmentType = Segment::SegmentType;

constexpr std::size_t COLLECTION = 1000;

struct Setups {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<tuvex::PlayerController> player;
  platform::GameObject* canvas = nullptr;
  std::shared_ptr<tuvex::Show> show;
  std::vector<std::unique_ptr<tuvex::UISegment>> tiles;

  Setups() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::SeedRandom(39);
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    std::string key, iv;
    tuvex::Helper::GenerateKeyIV(key, iv);
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    tuvex::Helper::ReloadCipherSettings();
    tuvex::DataLoader::Instance().LoadCatalogue();
    player = std::make_unique<tuvex::PlayerController>();
    player->Start();
    player->Init();
    tuvex::UIShowSetup::RegisterSeams();
    // The catalogue's cards, then copies of its wrestlers under new ids, up to 1,000.
    const tuvex::DataLoader& loader = tuvex::DataLoader::Instance();
    for (const auto& [id, card] : loader.matches) player->AddCard(card, true);
    for (const auto& [id, card] : loader.micSpots) player->AddCard(card, true);
    for (const auto& [id, card] : loader.flavors) player->AddCard(card, true);
    int32_t next = 200000;
    while (player->MyCards().size() < COLLECTION)
      for (const auto& [id, card] : loader.wrestlers) {
        if (player->MyCards().size() >= COLLECTION) break;
        auto copy = std::make_shared<tuvex::WrestlerBaseCard>(*card);
        copy->id = next++;
        player->AddCard(copy, true);
      }
    show = std::make_shared<tuvex::Show>();
    for (const SegmentType kind : {SegmentType::MATCH, SegmentType::BATTLE_ROYAL_20, SegmentType::MIC_SPOT}) {
      Segment seg;
      seg.id = static_cast<int32_t>(show->segments.size());
      seg.segmentType = kind;
      seg.isPendingSetup = true;
      show->segments.push_back(seg);
    }
    player->MyShows() = {show};
    tuvex::UIShowSetup::week = tuvex::Week(0, 0);
    tuvex::ShellArt::Register();
    platform::RectTransform* root = platform::RectTransform::Create("Canvas", nullptr);
    root->GetGameObject()->AddComponent<platform::Canvas>();
    root->GetGameObject()->AddComponent<platform::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    canvas = root->GetGameObject();
    for (int32_t i = 0; i < 3; ++i) {
      tiles.push_back(std::make_unique<tuvex::UISegment>());
      tiles.back()->segmentID = i;
      tiles.back()->ShowSegment(nullptr);
    }
    engine->RunFrame();
  }
};

void OpenSetup(benchmark::State& state, tuvex::ScreenType screen, SegmentType kind, int32_t segment) {
  Setups setups;
  tuvex::UISegmentSetup* setup = tuvex::UISegmentSetup::Build(setups.canvas, screen, kind);
  setup->GetGameObject()->SetActive(true);
  setups.engine->RunFrame();
  tuvex::UISegment& tile = *setups.tiles[static_cast<std::size_t>(segment)];
  for (auto _ : state) {
    setup->SetData(tile);
    setups.engine->RunFrame();
    benchmark::DoNotOptimize(setup->options.data());
  }
  std::size_t offered = 0;
  for (const auto& picker : setup->selectors)
    if (picker) offered = std::max(offered, picker->cards.size());
  state.counters["cards"] = static_cast<double>(setups.player->MyCards().size());
  state.counters["offered"] = static_cast<double>(offered);
}

void BM_OpenMatchSetup(benchmark::State& state) {
  OpenSetup(state, tuvex::ScreenType::MatchSetup, SegmentType::MATCH4, 0);
}
BENCHMARK(BM_OpenMatchSetup)->Unit(benchmark::kMicrosecond);

void BM_OpenBattleRoyalSetup(benchmark::State& state) {
  OpenSetup(state, tuvex::ScreenType::BattleRoyalSetup, SegmentType::BATTLE_ROYAL_20, 1);
}
BENCHMARK(BM_OpenBattleRoyalSetup)->Unit(benchmark::kMicrosecond);

void BM_OpenMicSpotSetup(benchmark::State& state) {
  OpenSetup(state, tuvex::ScreenType::MicSpotSetup, SegmentType::MIC_SPOT, 2);
}
BENCHMARK(BM_OpenMicSpotSetup)->Unit(benchmark::kMicrosecond);

void BM_NineBonusLabelsFrame(benchmark::State& state) {
  Setups setups;
  tuvex::UISegmentSetup* setup =
      tuvex::UISegmentSetup::Build(setups.canvas, tuvex::ScreenType::MatchSetup, SegmentType::MATCH4);
  setup->GetGameObject()->SetActive(true);
  setup->SetData(*setups.tiles[0]);
  setups.engine->RunFrame();
  int round = 0;
  for (auto _ : state) {
    // A fresh set of nine once the last set is gone (the ninth lives 1.6 s + 2 s, 108 frames).
    if (round++ % 108 == 0) {
      state.PauseTiming();
      for (int i = 0; i < 9; ++i) setup->bonuses.insert("Bonus " + std::to_string(i));
      setup->ShowBonuses();
      state.ResumeTiming();
    }
    setups.engine->RunFrame();
  }
}
BENCHMARK(BM_NineBonusLabelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
