// The results screen's breakdown: working out and writing the earnings texts of a 10-segment
// pay-per-view, and planning the heat bar's tweens for six regions, as one display does.
#include <benchmark/benchmark.h>

#include <string>

#include "results/HeatBarMotion.h"
#include "results/ResultsEarnings.h"

namespace {

// Filled in by hand and never simulated: the ten segments are defaults, and totalDraw keeps its
// initial value.
tuvex::Show TenSegmentShow() {
  tuvex::Show show;
  show.ticketCost = 42000;
  show.sponsorCost = 9000;
  show.showEarnings = 61000;
  show.merchEarnings = 0;
  show.xfactorEarnings = 1200;
  show.isP4V = true;
  show.showRating = 26;
  show.showAttendance.aModifier = 0.8f;
  show.showAttendance.aString = "Great Crowd";
  show.segments.resize(10);
  return show;
}

void BM_Breakdown(benchmark::State& state) {
  // Built once outside the loop, so only the working out and the joining of the texts are timed.
  const tuvex::Show show = TenSegmentShow();
  for (auto _ : state) {
    const auto e = tuvex::ResultsEarnings::Of(show, 300);
    std::string texts = e.merchText + e.BonusText() + tuvex::ResultsEarnings::MultiplierText(e.multiplier) +
                        tuvex::ResultsEarnings::TotalText(show.showEarnings, show.xfactorEarnings) +
                        tuvex::ResultsEarnings::AttendanceText(show.showAttendance) +
                        tuvex::ResultsEarnings::DrawText(show.totalDraw);
    // Without this the optimiser could discard the unused string and the work behind it.
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_Breakdown);

void BM_HeatPlans(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < 6; ++i) {
      // Six regions share five heat levels, so i = 5 starts again at level 0. The first argument
      // below runs 2, 1, 0, -1, -2 and 2 again, covering rises, falls and no change.
      const auto from = tuvex::HeatBarMotion::FillsOf(static_cast<tuvex::VenueBaseCard::Heat>(i % 5));
      auto plan = tuvex::HeatBarMotion::PlanOf(2 - i % 5, from.hot, from.cold);
      benchmark::DoNotOptimize(plan);
    }
  }
}
BENCHMARK(BM_HeatPlans);

}  // namespace
