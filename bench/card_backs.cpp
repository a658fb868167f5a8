// The card backs on a late-game save, headless in the game's main scene at 1080x1920: filling
// each kind's back (UpdateBackInfo), the tag team's record over ten years of shows, one frame
// with a back coming in or the venue refresh running, and that frame rendered by the software
// renderer.
// Expected: a fill under 1 ms, the record under 2 ms, a frame under 1 ms, a rendered frame under
// 10 ms.
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardBackTemplates.h"
#include "cards/CardScreens.h"
#include "cards/CardViewBack.h"
#include "cards/CardViewBackFlavor.h"
#include "cards/CardViewBackVenue.h"
#include "cards/UICards.h"
#include "data/show/Show.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIRuntime.h"
#include "support/late_scene.h"

namespace {

using tuvex::BaseCard;
using tuvex::CardType;

struct LateBacks : tuvex::test::LateScene {
  LateBacks() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    cards = tuvex::UICards::Instance();
    cards->OpenCardRegular();
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  // A shown copy of the kind's back in the middle of the collection screen.
  tuvex::CardViewBack* Copy(platform::GameObject* prefab) {
    platform::GameObject* copy = platform::Instantiate(prefab, cards->GetGameObject());
    copy->SetActive(true);
    return copy->GetComponent<tuvex::CardViewBack>();
  }
  tuvex::UICards* cards = nullptr;
};

std::shared_ptr<BaseCard> FirstOf(CardType kind) {
  const tuvex::DataLoader& loader = tuvex::DataLoader::Instance();
  auto first = [&](const auto& map) -> std::shared_ptr<BaseCard> {
    for (const auto& [id, card] : map)
      if (card && card->cardType == kind) return card;
    return nullptr;
  };
  switch (kind) {
    case CardType::MATCH: return first(loader.matches);
    case CardType::MIC_SPOT: return first(loader.micSpots);
    case CardType::SKIT: return first(loader.skits);
    case CardType::VENUE: return first(loader.venues);
    case CardType::XFACTOR: return first(loader.xfactors);
    default: return first(loader.flavors);
  }
}

void BM_UpdateBackInfo(benchmark::State& state) {
  const auto kind = static_cast<CardType>(state.range(0));
  LateBacks b;
  platform::GameObject* prefab = tuvex::CardBackTemplates::For(kind, b.cards->GetGameObject());
  std::shared_ptr<BaseCard> card = FirstOf(kind);
  if (!prefab || !card) {
    state.SkipWithError("no back or no card of this kind");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    tuvex::CardViewBack* back = b.Copy(prefab);
    state.ResumeTiming();
    back->UpdateBackInfo(card);
    state.PauseTiming();
    platform::DestroyImmediate(back->GetGameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UpdateBackInfo)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("kind")
    ->Arg(static_cast<int>(CardType::MATCH))
    ->Arg(static_cast<int>(CardType::MIC_SPOT))
    ->Arg(static_cast<int>(CardType::SKIT))
    ->Arg(static_cast<int>(CardType::EVENT))
    ->Arg(static_cast<int>(CardType::SPONSOR))
    ->Arg(static_cast<int>(CardType::MERCH))
    ->Arg(static_cast<int>(CardType::TAG_TEAM))
    ->Arg(static_cast<int>(CardType::FACTION_FEUD))
    ->Arg(static_cast<int>(CardType::VENUE))
    ->Arg(static_cast<int>(CardType::BLOOD_FEUD))
    ->Arg(static_cast<int>(CardType::XFACTOR));

// The pair of the first tag match of the career, so that the count finds real results.
void BM_TagTeamRecord(benchmark::State& state) {
  LateBacks b;
  int32_t a = 1, c = 2;
  for (const auto& show : b.player->MyShows())
    for (const auto& segment : show->segments)
      if (tuvex::Segment::IsTagKind(segment.segmentType) && segment.winnerIDs.size() >= 2) {
        a = segment.winnerIDs[0];
        c = segment.winnerIDs[1];
        goto found;
      }
found:
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::CardViewBackFlavor::GetWinLossString(a, c));
  state.counters["shows"] = static_cast<double>(b.player->MyShows().size() + b.player->HouseShows().size());
}
BENCHMARK(BM_TagTeamRecord)->Unit(benchmark::kMicrosecond);

// A fresh back comes in every 30 frames, so most frames run its entrance.
void Entering(benchmark::State& state, bool draw) {
  LateBacks b;
  platform::GameObject* prefab = tuvex::CardBackTemplates::For(CardType::MATCH, b.cards->GetGameObject());
  std::shared_ptr<BaseCard> card = FirstOf(CardType::MATCH);
  tuvex::CardViewBack* back = nullptr;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 30 == 0) {
      if (back) platform::DestroyImmediate(back->GetGameObject());
      back = b.Copy(prefab);
      back->UpdateBackInfo(card);
    }
    b.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
void BM_FrameBackEntering(benchmark::State& state) { Entering(state, false); }
BENCHMARK(BM_FrameBackEntering)->Unit(benchmark::kMicrosecond);
void BM_FrameBackEnteringRendered(benchmark::State& state) { Entering(state, true); }
BENCHMARK(BM_FrameBackEnteringRendered)->Unit(benchmark::kMillisecond);

// The venue refresh starts again every five seconds of frames.
void Refreshing(benchmark::State& state, bool draw) {
  LateBacks b;
  platform::GameObject* prefab = tuvex::CardBackTemplates::For(CardType::VENUE, b.cards->GetGameObject());
  auto venue = std::dynamic_pointer_cast<tuvex::VenueBaseCard>(FirstOf(CardType::VENUE));
  auto* back = static_cast<tuvex::CardViewBackVenue*>(b.Copy(prefab));
  back->UpdateBackInfo(venue);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 150 == 0) back->UpgradeBackInfo(venue);
    b.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
void BM_FrameVenueRefresh(benchmark::State& state) { Refreshing(state, false); }
BENCHMARK(BM_FrameVenueRefresh)->Unit(benchmark::kMicrosecond);
void BM_FrameVenueRefreshRendered(benchmark::State& state) { Refreshing(state, true); }
BENCHMARK(BM_FrameVenueRefreshRendered)->Unit(benchmark::kMillisecond);

}  // namespace
