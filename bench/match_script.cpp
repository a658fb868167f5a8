// Match scripts and the segments' preparation, headless at 1920x1080 on the game's catalogue:
// the longest shipped script read into its items with three weapons and a time-limit draw (the
// figures' templates kept); the preparation of a segment of each type; a ring frame with the two
// figures of a match playing, three weapon sets scattered at ringside and the cage, its update
// alone and with the software render. Expected: under 1 ms, 1 ms each, 2 ms and 12 ms.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "shell/MainScene.h"
#include "support/bench_scene.h"
#include "shell/ShowHandOverScene.h"

namespace {

using Type = tuvex::Segment::SegmentType;
constexpr int SEGMENTS = 40;

std::shared_ptr<tuvex::BaseCard> XFactor(int32_t id) {
  auto card = std::make_shared<tuvex::XFactorBaseCard>();
  card->id = id;
  card->cardType = tuvex::CardType::XFACTOR;
  card->isPass = true;
  return card;
}

struct ScriptBench {
  ScriptBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(47);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) {
      tuvex::PlaybackScreens::Register(scene);
    });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->segments.resize(SEGMENTS);
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (card && wrestlers.size() < 4) wrestlers.push_back(card);
    // Animated, not quick views: the store is empty and the quick switch defaults on.
    tuvex::ShowHandOver::Instance().isQuick = false;
    player = tuvex::ShowPlayer::instance;
    manager = tuvex::WAniationManager::Instance();
    for (const std::string& script : player ? player->randomPaths : std::vector<std::string>{})
      if (script.size() > longest.size()) longest = script;
    ready = player && manager && wrestlers.size() == 4 && !longest.empty() && platform::Screen::Width() == 1920;
  }

  // Segment 0 made a segment of type with main as its card and the three weapon sets.
  void Book(Type type, int32_t main, tuvex::CardType kind) {
    tuvex::Segment& s = tuvex::ShowHandOver::Instance().show->segments[0];
    s = tuvex::Segment{};
    s.segmentType = type;
    s.cards.assign(13, nullptr);
    std::shared_ptr<tuvex::BaseCard> card = kind == tuvex::CardType::MIC_SPOT ? std::shared_ptr<tuvex::BaseCard>(std::make_shared<tuvex::MicSpotBaseCard>())
                                            : kind == tuvex::CardType::SKIT ? std::shared_ptr<tuvex::BaseCard>(std::make_shared<tuvex::SkitBaseCard>())
                                                                            : std::shared_ptr<tuvex::BaseCard>(std::make_shared<tuvex::MatchBaseCard>());
    card->id = main;
    card->cardType = kind;
    s.cards[0] = card;
    s.cards[11] = XFactor(823);
    s.cards[12] = XFactor(825);
    s.cards[5] = XFactor(827);
    s.team1 = {wrestlers[0], wrestlers[2]};
    s.team2 = {wrestlers[1], wrestlers[3]};
    s.team3 = {wrestlers[2]};
    s.team4 = {wrestlers[3]};
    s.winners = {wrestlers[0]};
    player->segmentNum = 0;
  }
  // What the last preparation left in the arena goes, as the show's transition takes it away.
  void Tidy() {
    if (platform::GameObject* special = player->specialMatch.Get()) platform::DestroyImmediate(special);
    for (auto& prop : player->xFactor)
      if (prop.Get()) platform::DestroyImmediate(prop.Get());
    player->xFactor.clear();
  }

  tuvex::PlayerController controller;
  std::unique_ptr<platform::Engine> engine;
  tuvex::ShowPlayer* player = nullptr;
  tuvex::WAniationManager* manager = nullptr;
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> wrestlers;
  std::string longest;
  bool loaded = false;
  bool ready = false;
};

ScriptBench& TheRing() {
  static ScriptBench ring;
  return ring;
}

void BM_PlayMatchSequence(benchmark::State& state) {
  ScriptBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  std::vector<tuvex::XWeapon> weapons{{"WeaponPunch", "A", nullptr, 0}, {"812", "B", nullptr, 0}, {"813", "A", nullptr, 0}};
  for (auto _ : state) {
    ring.manager->PlayMatchSequence(*ring.wrestlers[0], *ring.wrestlers[1], ring.longest, false, true, weapons,
                                    tuvex::FinisherType::TLD);
    state.PauseTiming();
    ring.engine->RunFrame();  // the last match's items go at the frame's destroy step
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayMatchSequence)->Unit(benchmark::kMicrosecond);

void BM_PrepearSegment(benchmark::State& state) {
  ScriptBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  const auto type = static_cast<Type>(state.range(0));
  const tuvex::CardType kind = type == Type::MIC_SPOT ? tuvex::CardType::MIC_SPOT
                               : type == Type::SKIT   ? tuvex::CardType::SKIT
                                                      : tuvex::CardType::MATCH;
  const int32_t main = type == Type::MIC_SPOT ? 301 : type == Type::SKIT ? 323 : 228;
  for (auto _ : state) {
    state.PauseTiming();
    ring.Tidy();
    ring.Book(type, main, kind);
    ring.engine->RunFrame();
    state.ResumeTiming();
    ring.player->PrepearSegment();
  }
  ring.Tidy();
}
BENCHMARK(BM_PrepearSegment)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void StartCageMatch(ScriptBench& ring) {
  if (ring.manager->CurrentAnimation() && ring.player->specialMatch.Get()) return;
  ring.Tidy();
  ring.Book(Type::MATCH, 228, tuvex::CardType::MATCH);
  ring.player->PrepearSegment();
  ring.engine->Advance(1);
}

void BM_MatchFrame(benchmark::State& state) {
  ScriptBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  StartCageMatch(ring);
  for (auto _ : state) ring.engine->RunFrame();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchRenderedFrame(benchmark::State& state) {
  ScriptBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  StartCageMatch(ring);
  for (auto _ : state) {
    ring.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
BENCHMARK(BM_MatchRenderedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
