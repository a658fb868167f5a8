// The results commit on a late-game career (ten years of shows, a thousand cards): a ten-segment
// pay-per-view just played committed in full on a staged copy of the store (every step, the
// month roll-over, the saves, the carry-over), and the same results screen reopening a finished
// show, which commits nothing. Expected: under 50 ms and under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/session/BookingSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "results/UIResult.h"
#include "support/late_game.h"

namespace {

using tuvex::Segment;

constexpr int32_t SEGMENTS = 10;

struct Career {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<tuvex::PlayerController> player;
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> wrestlers;
  tuvex::UIResult* screen = nullptr;

  Career() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    tuvex::test::PrepareLateGame();
    player = std::make_unique<tuvex::PlayerController>();
    tuvex::test::BuildLateGame(*player);
    player->SetYear(3);
    player->SaveMyShows();
    player->SaveHouseShows();
    player->SaveMyCards();
    player->SaveMyAutofill();
    for (const auto& wrestler : player->GetWrestlers())
      if (wrestlers.size() < 2 * SEGMENTS && !wrestler->IsLocal()) wrestlers.push_back(wrestler);
    screen = platform::CreateObject("Results")->AddComponent<tuvex::UIResult>();
  }

  // The month's pay-per-view, played: ten singles matches, each won by its first wrestler.
  std::shared_ptr<tuvex::Show> PlayedPayPerView() const {
    auto show = std::make_shared<tuvex::Show>();
    show->isP4V = true;
    show->showFinished = true;
    show->venueCard = tuvex::Show::STANDARD_VENUE;
    show->showRating = 30;
    show->showEarnings = 25000;
    for (int32_t i = 0; i < SEGMENTS; ++i) {
      Segment segment;
      segment.id = i;
      const auto a = wrestlers[static_cast<std::size_t>(2 * i)], b = wrestlers[static_cast<std::size_t>(2 * i + 1)];
      segment.cards = {tuvex::DataLoader::Instance().GetCard(Segment::STANDARD_MATCH_CARD), nullptr, a, nullptr, b};
      segment.team1 = {a};
      segment.team2 = {b};
      segment.winners = {a};
      show->segments.push_back(std::move(segment));
    }
    return show;
  }

  void Place(const std::shared_ptr<tuvex::Show>& show) {
    const auto at = static_cast<int32_t>(player->MyShows().size());
    player->MyShows().push_back(show);
    tuvex::BookingSession::Instance().week = tuvex::Week(3, at);
  }
  void Remove() {
    player->MyShows().pop_back();
    if (!player->MyAutofill().empty()) player->MyAutofill().pop_back();
  }
};

Career& TheCareer() {
  static Career career;
  return career;
}

void BM_CommitPayPerView(benchmark::State& state) {
  Career& career = TheCareer();
  for (auto _ : state) {
    state.PauseTiming();
    career.Place(career.PlayedPayPerView());
    state.ResumeTiming();
    career.screen->SetResultsData(true);
    state.PauseTiming();
    career.Remove();
    career.screen->isYearUnlock = false;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CommitPayPerView)->Unit(benchmark::kMillisecond);

void BM_ReopenFinishedShow(benchmark::State& state) {
  Career& career = TheCareer();
  career.Place(career.PlayedPayPerView());
  for (auto _ : state) career.screen->SetResultsData(false);
  career.Remove();
}
BENCHMARK(BM_ReopenFinishedShow)->Unit(benchmark::kMicrosecond);

}  // namespace
