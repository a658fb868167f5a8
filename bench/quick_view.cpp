// The quick views and the mic spot stage, headless at 1920x1080 on the game's catalogue: a
// singles view (two figures, the banner landed on the loser), the 20-headshot battle royal view
// at its winner, and the mic spot stage with six speakers inside the backdrop's mask at its
// close-up: each frame's update alone and with the software render a screenshot draws. Then a
// thousand frames of the camera following a move, reporting the tween pool before and after.
// Expected: under 2 ms and 12 ms a frame; the pool flat.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRuntime.h"
#include "playback/PlaybackScreens.h"
#include "playback/player/QuickSim.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/ShowHandOverScene.h"
#include "support/bench_scene.h"

namespace {

// Only segment 0 is ever booked, by Fresh; the other 39 stay as default segments.
constexpr int SEGMENTS = 40;

// One scene shared by every benchmark here. Singles, Royal and MicSpot each rebuild the ring
// through Fresh, run it to a chosen moment and stop the clock there, so the frames measured
// afterwards repeat the same picture.
struct QuickBench {
  QuickBench() {
    loaded = tuvex::bench::LoadShippedCatalogue(49);
    engine = tuvex::bench::StartMainScene([](tuvex::MainScene& scene) { tuvex::PlaybackScreens::Register(scene); });
    auto show = std::make_shared<tuvex::Show>();
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->segments.resize(SEGMENTS);
    // The scene and the bench share this one show object, which is how Fresh can rebook segment 0
    // long after the scene has opened.
    tuvex::ShowHandOver::Instance().show = show;
    tuvex::ShowHandOver::Instance().isQuick = true;
    tuvex::ShowHandOverScene::Instance()->OpenAnimationDemo();
    engine->Advance(1);
    // Takes the first twenty cards in the catalogue's own order, passing over null entries.
    for (const auto& [id, card] : tuvex::DataLoader::Instance().wrestlers)
      if (card && wrestlers.size() < 20) wrestlers.push_back(card);
    // Twenty wrestlers fill the battle royal, and the width confirms the screen size the figures
    // are quoted for. The early return below also keeps a null Manager() from being used.
    ready = Player() && Manager() && wrestlers.size() == 20 && platform::Screen::Width() == 1920;
    if (!ready) return;
    // The bench holds each view: nothing moves the show on.
    Manager()->OnSegmentDone.RemoveAll();
  }

  static tuvex::ShowPlayer* Player() { return tuvex::ShowPlayer::instance; }
  static tuvex::WAniationManager* Manager() { return tuvex::WAniationManager::Instance(); }
  // A slice of count wrestlers starting at from: Team(1, 1) is just wrestlers[1]. There is no
  // range check, so callers rely on ready, which guarantees twenty.
  tuvex::ShowPlayer::Team Team(int from, int count) const {
    return {wrestlers.begin() + from, wrestlers.begin() + from + count};
  }
  // The ring as the black point of a transition leaves it, with segment 0 booked as type.
  void Fresh(tuvex::Segment::SegmentType type, tuvex::ShowPlayer::Team team1, tuvex::ShowPlayer::Team team2 = {}) {
    // HoldWhen leaves the scale at 0 and counts its limit on that same clock, so a view begun with
    // the clock stopped would never reach its moment or its time limit.
    platform::SetTimeScale(1);
    // Destroyed at once, so a view left by an earlier benchmark is gone before the next is made.
    if (platform::GameObject* old = Player()->sim.Get()) platform::DestroyImmediate(old);
    Manager()->Clear();
    // SetSegment receives the address of this element, so the segments vector must not be resized
    // while the player holds it.
    tuvex::Segment& s = tuvex::ShowHandOver::Instance().show->segments[0];
    // A blank segment first, so that winners or teams of the previous view do not linger.
    s = tuvex::Segment{};
    s.segmentType = type;
    s.team1 = std::move(team1);
    s.team2 = std::move(team2);
    // The last of team1 wins: wrestlers[0] in the singles, wrestlers[19] in the battle royal.
    if (!s.team1.empty()) s.winners = {s.team1.back()};
    Player()->segmentNum = 0;
    Player()->SetSegment(&s);
  }
  // Frames until done holds, at most `limit` seconds; then the clock is stopped there.
  template <class Done>
  bool HoldWhen(const Done& done, double limit) {
    // The limit is in game time, not real time.
    const double end = platform::Time() + limit;
    while (platform::Time() < end) {
      // A frame runs before each test, so done never judges the state from before the call.
      engine->RunFrame();
      if (done()) {
        platform::SetTimeScale(0);
        return true;
      }
    }
    // On a timeout the clock is left running, and the caller skips its benchmark.
    return false;
  }
  bool Singles() {
    tuvex::ShowHandOver::Instance().isQuick = true;
    Fresh(tuvex::Segment::SegmentType::MATCH, Team(0, 1), Team(1, 1));
    // The id passed is that of wrestlers[1], while Fresh booked wrestlers[0] as the winner.
    Player()->QuickSim(0, wrestlers[1]->id, Team(0, 1), Team(1, 1));
    return HoldWhen([] { return Manager()->finisher->CurrentStateName() == "boom"; }, 5);
  }
  bool Royal() {
    Fresh(tuvex::Segment::SegmentType::BATTLE_ROYAL_20, Team(0, 20));
    Player()->QuickSim(6, wrestlers[19]->id, Team(0, 20));
    auto* view = Player()->sim.Get() ? Player()->sim->GetComponent<tuvex::QuickSim>() : nullptr;
    if (!view) return false;
    // Slot 19 is the last of the twenty and belongs to the wrestler whose id went to QuickSim.
    platform::GameObject* slot = view->wrestlers[19]->GetGameObject();
    // The child count is tested first, so GetChild(0) is not asked of an empty slot.
    return HoldWhen([slot] { return slot->ChildCount() > 0 && slot->GetChild(0)->ActiveSelf(); }, 6);
  }
  bool MicSpot() {
    // The hand-over outlives each benchmark, so every view sets this flag itself instead of
    // relying on what ran before.
    tuvex::ShowHandOver::Instance().isQuick = false;
    Fresh(tuvex::Segment::SegmentType::MIC_SPOT, Team(0, 6));
    tuvex::WAniationManager::MicSkitStage stage;
    stage.id = 297;
    for (int k = 0; k < 6; ++k) {
      // Positions and sizes run in parallel, one entry a speaker. The x values go from -250 (k =
      // 0) to 250 (k = 5), centred on 0.
      stage.positions.push_back({-250.f + 100.f * static_cast<float>(k), 0});
      stage.sizes.push_back({300, 400});
    }
    Manager()->PlayMicSpot(Team(0, 6), stage);
    // The close-up is judged by time alone, 3.1 seconds after the start; the limit of 4 leaves 0.9
    // to spare.
    const double closeUp = platform::Time() + 3.1;
    const bool held = HoldWhen([closeUp] { return platform::Time() >= closeUp; }, 4);
    return held && Manager()->speakers.size() == 6;
  }

  // Declared before the engine, so it is built first and destroyed after it.
  tuvex::PlayerController player;
  std::unique_ptr<platform::Engine> engine;
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> wrestlers;
  bool loaded = false;
  bool ready = false;
};

// Built on the first call, ahead of the timed loops, then reused by the benchmarks that follow.
QuickBench& TheRing() {
  static QuickBench ring;
  return ring;
}

// Rendered is fixed at compile time. The surface is made and freed within the loop, so both count
// in the figure and no picture piles up in memory.
template <bool Rendered>
void Frames(benchmark::State& state, QuickBench& ring) {
  for (auto _ : state) {
    ring.engine->RunFrame();
    if (Rendered) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  platform::SetTimeScale(1);
}

// The library may call this several times while it settles on an iteration count, so the view is
// rebuilt on each call, before timing starts.
template <bool Rendered>
void BM_SinglesView(benchmark::State& state) {
  QuickBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  if (!ring.Singles()) return state.SkipWithError("the singles view never showed its banner");
  Frames<Rendered>(state, ring);
}
BENCHMARK(BM_SinglesView<false>)->Name("BM_SinglesViewFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinglesView<true>)->Name("BM_SinglesViewRenderedFrame")->Unit(benchmark::kMillisecond);

template <bool Rendered>
void BM_RoyalView(benchmark::State& state) {
  QuickBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  if (!ring.Royal()) return state.SkipWithError("the battle royal view never marked its winner");
  Frames<Rendered>(state, ring);
}
BENCHMARK(BM_RoyalView<false>)->Name("BM_RoyalViewFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoyalView<true>)->Name("BM_RoyalViewRenderedFrame")->Unit(benchmark::kMillisecond);

template <bool Rendered>
void BM_MicSpotStage(benchmark::State& state) {
  QuickBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  if (!ring.MicSpot()) return state.SkipWithError("the mic spot stage did not stand its six speakers");
  Frames<Rendered>(state, ring);
}
BENCHMARK(BM_MicSpotStage<false>)->Name("BM_MicSpotStageFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MicSpotStage<true>)->Name("BM_MicSpotStageRenderedFrame")->Unit(benchmark::kMillisecond);

// A move item of an attack in the ring under the animation holder, which the camera follows.
void BM_CameraFollowThousandFrames(benchmark::State& state) {
  QuickBench& ring = TheRing();
  if (!ring.loaded || !ring.ready) return state.SkipWithError("the ring did not come up");
  // Unlike the three views, this one keeps the clock running, so the camera goes on following
  // during the measured frames.
  ring.Fresh(tuvex::Segment::SegmentType::MATCH, ring.Team(0, 1), ring.Team(1, 1));
  platform::GameObject* object = platform::CreateObject("Move", QuickBench::Manager()->animationHolder->GetGameObject());
  object->AddComponent<platform::Transform>();
  auto* item = object->AddComponent<tuvex::WAnimationItem>();
  item->sequenceType = tuvex::WAnimationItem::SequenceType::ATTACK_RING;
  platform::GameObject* one = platform::CreateObject("char1", object);
  one->AddComponent<platform::Transform>()->SetPosition({40, 20, 0});
  // One transform stands for both characters, placed away from the origin.
  item->char1 = platform::Transform::Of(one);
  item->char2 = platform::Transform::Of(one);
  // Tweens started by the first frame with the move belong in the count before, not in the growth.
  ring.engine->RunFrame();
  const auto before = static_cast<double>(platform::TweenManager::Current().ActiveCount());
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) ring.engine->RunFrame();
  state.counters["pool_before"] = before;
  state.counters["pool_after"] = static_cast<double>(platform::TweenManager::Current().ActiveCount());
  // The ring is shared, so the move must not stay under the holder for a later benchmark.
  platform::DestroyImmediate(object);
}
// One iteration is already a thousand frames, and fixing it at one makes the two pool counts span
// exactly that many.
BENCHMARK(BM_CameraFollowThousandFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
