// The drawn show board on a full pay-per-view (ten segments), headless: opening the board for a
// new week (the show cleared, every tile copied from its template and drawn, and the frame that
// lays the list out), and one drag-reorder frame (a tile dragged in rearrange mode: the tile at
// the pointer, the spacer's place under it, and the frame). Expected: under 5 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerEventData.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "player/PlayerController.h"
#include "shell/kit/ShellArt.h"

namespace {

using tuvex::Segment;
using SegmentType = Segment::SegmentType;

constexpr int32_t SEGMENTS = 10;

// Builds everything both benchmarks need before their timed loops start. Members are destroyed in
// reverse order, so the show and the player go before the engine, which is declared first for that
// reason. The screen is a plain pointer that this struct does not free.
struct Board {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<tuvex::PlayerController> player;
  std::shared_ptr<tuvex::Show> booked;
  tuvex::UIShowSetup* screen = nullptr;

  Board() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::SeedRandom(7);
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    // The fresh key and IV must be in the settings before the reload picks them up, and both come
    // before the catalogue is loaded.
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
    booked = std::make_shared<tuvex::Show>();
    booked->isP4V = true;
    const SegmentType kinds[] = {SegmentType::MATCH, SegmentType::TAG_MATCH, SegmentType::MIC_SPOT, SegmentType::SKIT,
                                 SegmentType::BATTLE_ROYAL_20};
    for (int32_t i = 0; i < SEGMENTS; ++i) {
      Segment seg;
      seg.id = i;
      // Ten segments over five kinds give each kind twice: segment 7 takes kinds[2], a MIC_SPOT.
      seg.segmentType = kinds[i % 5];
      booked->segments.push_back(seg);
    }
    // The show sits at index 3, the same slot the opening benchmark fills again before each run.
    player->MyShows() = {nullptr, nullptr, nullptr, booked};
    tuvex::UIShowSetup::week = tuvex::Week(3, 3);
    tuvex::ShellArt::Register();
    platform::RectTransform* canvas = platform::RectTransform::Create("Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<platform::Canvas>();
    canvas->GetGameObject()->AddComponent<platform::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    screen = tuvex::UIShowSetup::Build(canvas->GetGameObject());
    screen->GetGameObject()->SetActive(true);
    engine->RunFrame();
  }
};

void BM_OpenBoardOnFullP4V(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    state.PauseTiming();
    // Untimed: each iteration starts with the same ten-segment show in the slot and no show
    // selected, whatever the previous opening left behind.
    board.player->MyShows()[3] = board.booked;
    tuvex::UIShowSetup::showID = -1;
    state.ResumeTiming();
    board.screen->Opened();
    board.engine->RunFrame();
    benchmark::DoNotOptimize(board.screen->TileOrder().data());
  }
  // Read from the screen after the last opening, so it reports the tiles the board really holds
  // rather than the SEGMENTS constant.
  state.counters["tiles"] = static_cast<double>(board.screen->segments.size());
}
BENCHMARK(BM_OpenBoardOnFullP4V)->Unit(benchmark::kMicrosecond);

void BM_DragReorderFrame(benchmark::State& state) {
  Board board;
  tuvex::UIShowSetup::showID = -1;
  board.screen->Opened();
  // This frame lays the list out, so the tile's position read below is its place on the board.
  board.engine->RunFrame();
  // The flag is static and outlives the Board, so it is set before the drag begins and cleared
  // once the drag has ended.
  tuvex::UIShowSetup::isRearrange = true;
  tuvex::UISegment* tile = board.screen->segments[0].Get();
  const platform::Vector2 start = platform::RectTransformUtility::WorldToScreenPoint(
      platform::RectTransform::Of(tile->GetGameObject()),
      platform::RectTransform::Of(tile->GetGameObject())->Position());
  platform::PointerEventData data;
  data.position = start;
  tile->OnBeginDrag(data);
  float dy = 0;
  for (auto _ : state) {
    // The pointer moves 37 down per frame: -37, -74 and so on to -1221, the first value below
    // -1200, after which it jumps back to 0. The sweep repeats every 34 frames, and offsets are
    // taken from the fixed start, so the path never drifts.
    dy = dy < -1200 ? 0 : dy - 37;
    data.position = {start.x, start.y + dy};
    tile->OnDrag(data);
    board.engine->RunFrame();
    benchmark::DoNotOptimize(tile->index);
  }
  tile->OnEndDrag(data);
  tuvex::UIShowSetup::isRearrange = false;
}
BENCHMARK(BM_DragReorderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
