// The show board on a full pay-per-view (ten segments, every one booked): opening the board for a
// new week (the show cleared and every tile rebuilt), and one drag-reorder frame (the spacer's
// place under the pointer and the tile dropped there). Expected: under 5 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"

namespace {

using tuvex::Segment;
using SegmentType = Segment::SegmentType;

constexpr int32_t SEGMENTS = 10;

struct Board {
  std::unique_ptr<tuvex::PlayerController> player;
  std::shared_ptr<tuvex::Show> booked;

  Board() {
    platform::SeedRandom(7);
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
    booked = std::make_shared<tuvex::Show>();
    booked->isP4V = true;
    const SegmentType kinds[] = {SegmentType::MATCH, SegmentType::TAG_MATCH, SegmentType::MIC_SPOT, SegmentType::SKIT,
                                 SegmentType::BATTLE_ROYAL_20};
    for (int32_t i = 0; i < SEGMENTS; ++i) {
      Segment seg;
      seg.id = i;
      seg.segmentType = kinds[i % 5];
      booked->segments.push_back(seg);
    }
    player->MyShows() = {nullptr, nullptr, nullptr, booked};
    tuvex::UIShowSetup::week = tuvex::Week(3, 3);
  }
};

void BM_OpenBoardOnFullP4V(benchmark::State& state) {
  Board board;
  tuvex::UIShowSetup screen;
  for (auto _ : state) {
    state.PauseTiming();
    board.player->MyShows()[3] = board.booked;
    tuvex::UIShowSetup::showID = -1;
    state.ResumeTiming();
    screen.Opened();
    benchmark::DoNotOptimize(screen.TileOrder().data());
  }
}
BENCHMARK(BM_OpenBoardOnFullP4V)->Unit(benchmark::kMicrosecond);

void BM_DragReorderFrame(benchmark::State& state) {
  Board board;
  tuvex::UIShowSetup screen;
  tuvex::UIShowSetup::showID = -1;
  screen.Opened();
  std::vector<float> heights(SEGMENTS, 180.0f);
  heights.push_back(20.0f);  // the spacer
  float y = 0;
  for (auto _ : state) {
    y = y < -1800 ? 0 : y - 37;
    const std::size_t to = tuvex::UISegment::DropIndex(y, heights);
    screen.MoveTile(0, to < screen.TileOrder().size() ? to : 0);
    benchmark::DoNotOptimize(screen.TileOrder().data());
  }
}
BENCHMARK(BM_DragReorderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
