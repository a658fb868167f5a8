// The tag match setup on a collection of 1,000 cards, headless: the ready check and the card
// rules on a full three-against-three booking, and opening the screen (its pickers filled through
// the booking rules, its rows drawn, and the frame that lays it out). Expected: under 100 µs for
// the rules, under 5 ms to open.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "booking/UITagMatchSegment.h"
#include "booking/UITagMatchSegmentSetup.h"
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

struct TagSetup {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<tuvex::PlayerController> player;
  platform::GameObject* canvas = nullptr;
  std::shared_ptr<tuvex::Show> show;
  tuvex::UITagMatchSegment tile;
  tuvex::UITagMatchSegmentSetup* setup = nullptr;

  TagSetup() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::SeedRandom(40);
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
    for (const auto& [id, card] : loader.flavors) player->AddCard(card, true);
    for (const auto& [id, card] : loader.wrestlers) player->AddCard(card, true);
    int32_t next = 200000;
    while (player->MyCards().size() < COLLECTION)
      for (const auto& [id, card] : loader.wrestlers) {
        if (player->MyCards().size() >= COLLECTION) break;
        auto copy = std::make_shared<tuvex::WrestlerBaseCard>(*card);
        copy->id = next++;
        player->AddCard(copy, true);
      }
    show = std::make_shared<tuvex::Show>();
    Segment seg;
    seg.segmentType = SegmentType::TAG3_MATCH;
    seg.segmentFilter = tuvex::CardFilter::WRESTLERS_ALL;
    seg.isPendingSetup = true;
    show->segments.push_back(seg);
    player->MyShows() = {show};
    tuvex::UIShowSetup::week = tuvex::Week(0, 0);
    tuvex::ShellArt::Register();
    platform::RectTransform* root = platform::RectTransform::Create("Canvas", nullptr);
    root->GetGameObject()->AddComponent<platform::Canvas>();
    root->GetGameObject()->AddComponent<platform::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    canvas = root->GetGameObject();
    tile.segmentID = 0;
    tile.ShowSegment(nullptr);
    setup = static_cast<tuvex::UITagMatchSegmentSetup*>(
        tuvex::UISegmentSetup::Build(canvas, tuvex::ScreenType::TagMatchSetup, SegmentType::TAG3_MATCH));
    setup->GetGameObject()->SetActive(true);
    engine->RunFrame();
  }

  // A full trios booking: the match card and six wrestlers of the collection.
  void Book() {
    setup->SetData(tile);
    auto& cards = tile.currentSegment->cards;
    cards[0] = player->GetCard(226);
    std::size_t slot = 0;
    constexpr int32_t SLOTS[] = {2, 3, 4, 6, 7, 8};
    for (const auto& w : player->GetWrestlers()) {
      if (slot == 6) break;
      if (!w->IsActiveNow() || w->IsLocal()) continue;
      cards[static_cast<std::size_t>(SLOTS[slot++])] = w;
    }
  }
};

void BM_TagCheckReady(benchmark::State& state) {
  TagSetup tag;
  tag.Book();
  for (auto _ : state) {
    // Every check works the pairing out anew, as after a pick that changed a side.
    tag.setup->team1Bonus = {};
    tag.setup->team2Bonus = {};
    tag.setup->bonuses.clear();
    benchmark::DoNotOptimize(tag.setup->CheckReady());
  }
  state.counters["cards"] = static_cast<double>(tag.player->MyCards().size());
}
BENCHMARK(BM_TagCheckReady)->Unit(benchmark::kMicrosecond);

void BM_TagCheckCardCompatibility(benchmark::State& state) {
  TagSetup tag;
  tag.Book();
  for (auto _ : state) {
    // A match card placed: the match card rules, both sides' rules and the tail rules.
    tag.setup->CheckCardCompatibility(0);
    benchmark::DoNotOptimize(tag.tile.currentSegment->cards.data());
  }
}
BENCHMARK(BM_TagCheckCardCompatibility)->Unit(benchmark::kMicrosecond);

void BM_OpenTagMatchSetup(benchmark::State& state) {
  TagSetup tag;
  tag.Book();
  for (auto _ : state) {
    tag.setup->SetData(tag.tile);
    tag.engine->RunFrame();
    benchmark::DoNotOptimize(tag.setup->options.data());
  }
}
BENCHMARK(BM_OpenTagMatchSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
