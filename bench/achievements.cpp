// The achievement checks on a late-game save: 1,000 owned cards and ten years of finished weekly
// shows, every show with title matches the holders keep. Every achievement is left open with an
// unreachable goal, so no check stops early. Measures the checks the results screen runs after a
// show (the show checks plus the champion counts and title defences) and the full recount of
// every state count.
#include <benchmark/benchmark.h>

#include <limits>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "support/late_game.h"

namespace {

using tuvex::AchievementType;
using tuvex::PlayerController;
using tuvex::Segment;
using tuvex::Show;

constexpr int YEARS = 10;
constexpr std::size_t OWNED_CARDS = 1000;

std::shared_ptr<Show> FinishedShow(int32_t index, const std::vector<int32_t>& wrestlers) {
  auto show = std::make_shared<Show>();
  show->id = index;
  show->showFinished = true;
  show->isP4V = index % 4 == 3;
  show->venueCard = 288;
  show->showRating = 30;
  const auto pick = [&](int n) { return wrestlers[static_cast<std::size_t>(index * 7 + n) % wrestlers.size()]; };
  for (int s = 0; s < 7; ++s) {
    Segment segment;
    segment.id = s;
    segment.segmentType = s == 5   ? Segment::SegmentType::MIC_SPOT
                          : s == 6 ? Segment::SegmentType::SKIT
                                   : Segment::SegmentType::MATCH;
    segment.cardIDs = {226};
    for (int c = 0; c < 4; ++c) segment.cardIDs.push_back(pick(s * 4 + c));
    segment.team1IDs = {segment.cardIDs[1], segment.cardIDs[2]};
    segment.team2IDs = {segment.cardIDs[3], segment.cardIDs[4]};
    segment.winnerIDs = {segment.cardIDs[1]};
    segment.teamInjured = {false, s == 2};
    segment.segmentRating = 25;
    // The holders keep their belts, so every title's streak runs through the whole history.
    if (s < 4) {
      segment.isTitleMatch = true;
      segment.titleMatchType = static_cast<Segment::TitleMatchType>((index + s) % 14);
    }
    show->segments.push_back(std::move(segment));
  }
  return show;
}

PlayerController& LateGame() {
  static PlayerController* player = [] {
    tuvex::test::PrepareLateGame();
    tuvex::test::GrowCatalogue(OWNED_CARDS);
    auto* p = new PlayerController();
    p->Start();
    p->Init();
    const tuvex::DataLoader& catalogue = tuvex::DataLoader::Instance();
    std::vector<int32_t> wrestlers;
    const auto own = [&](const auto& map) {
      for (const auto& [id, card] : map) {
        if (p->MyCards().size() >= OWNED_CARDS) return;
        p->AddCard(card, true);
        if (card->cardType == tuvex::CardType::WRESTLER) wrestlers.push_back(id);
      }
    };
    own(catalogue.wrestlers);
    own(catalogue.matches);
    own(catalogue.micSpots);
    own(catalogue.skits);
    own(catalogue.flavors);
    for (int i = 0; i < YEARS * tuvex::Calendar::SHOWS_PER_YEAR; ++i)
      p->MyShows().push_back(FinishedShow(i, wrestlers));
    p->SetYear(YEARS);
    p->LoadChampions();
    for (auto& [type, record] : p->MyAchievements()) record.goal = std::numeric_limits<int32_t>::max();
    return p;
  }();
  return *player;
}

// The show checks of the results screen, as CheckMomentAchievements runs them, without its save.
void AfterShowChecks(PlayerController& p) {
  for (auto type : {AchievementType::TutorialXFactor,
                    AchievementType::TutorialStatus,
                    AchievementType::TutorialBelt,
                    AchievementType::TutorialPlay1,
                    AchievementType::TutorialPlay2,
                    AchievementType::BodyCount,
                    AchievementType::MasterOnTheMic,
                    AchievementType::UnforgetableSkit,
                    AchievementType::MatchOfTheCentury,
                    AchievementType::InjuryProne,
                    AchievementType::Heat1,
                    AchievementType::Heat2,
                    AchievementType::Heat3,
                    AchievementType::Heat4,
                    AchievementType::Heat5,
                    AchievementType::Heat6,
                    AchievementType::Booking101,
                    AchievementType::Starcade,
                    AchievementType::Medic,
                    AchievementType::FightingChampion,
                    AchievementType::IronGrip})
    p.CheckPlayerAchievement(type);
  p.CheckSwitchAchievements();
}

void BM_AfterShowChecksLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  const auto open = p.MyAchievements();
  if (open.empty()) state.SkipWithError("the catalogue has no achievements");
  for (auto _ : state) {
    AfterShowChecks(p);
    state.PauseTiming();
    p.MyAchievements() = open;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AfterShowChecksLateGame)->Unit(benchmark::kMicrosecond);

// The after-show moment as a screen calls it: the same checks and the save of the records.
void BM_ShowResultsMomentLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  const auto open = p.MyAchievements();
  for (auto _ : state) {
    p.CheckMomentAchievements(tuvex::AchievementMoment::SHOW_RESULTS);
    state.PauseTiming();
    p.MyAchievements() = open;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowResultsMomentLateGame)->Unit(benchmark::kMicrosecond);

// Every state count (after a card is bought, when a pop-up opens), without the save.
void BM_AllStateCountsLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  const auto open = p.MyAchievements();
  for (auto _ : state) {
    for (auto& [type, record] : p.MyAchievements()) record.CheckBased();
    state.PauseTiming();
    p.MyAchievements() = open;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllStateCountsLateGame)->Unit(benchmark::kMicrosecond);

// One show check or state count alone (argument: the achievement type's number), to see which
// of the after-show checks costs what.
void BM_OneCheckLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  const auto type = static_cast<AchievementType>(state.range(0));
  const auto open = p.MyAchievements();
  for (auto _ : state) {
    p.CheckPlayerAchievement(type);
    p.CheckBasedAchievement(type);
    state.PauseTiming();
    p.MyAchievements() = open;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneCheckLateGame)
    ->Arg(static_cast<int>(AchievementType::TutorialPlay1))
    ->Arg(static_cast<int>(AchievementType::InjuryProne))
    ->Arg(static_cast<int>(AchievementType::WorldChampion))
    ->Arg(static_cast<int>(AchievementType::DualChampion))
    ->Arg(static_cast<int>(AchievementType::TutorialStatus))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
