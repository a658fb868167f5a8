#include "results/HeatBarMotion.h"

#include <algorithm>
#include <cmath>

namespace tuvex {
namespace {

// A fill of 0.5 is one heat level, and one level takes a second.
constexpr float LEVEL_FILL = 0.5f;
// A neutral region keeps a sliver of warmth so that its bar never looks empty.
constexpr float NEUTRAL_SLIVER = 0.166f;
constexpr double SHORTEST = 0.33;
constexpr float GROWING = -180;
constexpr float STILL = 0;

}  // namespace

HeatBarMotion::Fills HeatBarMotion::FillsOf(VenueBaseCard::Heat heat) {
  switch (heat) {
    case VenueBaseCard::Heat::Coldest: return {0, 1};
    case VenueBaseCard::Heat::Cold: return {0, 0.5f};
    case VenueBaseCard::Heat::Neutral: return {NEUTRAL_SLIVER, 0};
    case VenueBaseCard::Heat::Hot: return {0.5f, 0};
    case VenueBaseCard::Heat::Hottest: return {1, 0};
  }
  return {NEUTRAL_SLIVER, 0};
}

HeatBarMotion::Plan HeatBarMotion::PlanOf(int heatLevel, float hot, float cold) {
  Plan plan;
  if (heatLevel < 0) {
    const auto n = static_cast<float>(-heatLevel);
    plan.growsHot = false;
    plan.coldShine = n >= 2 * cold ? GROWING : STILL;
    plan.hotShine = GROWING;
    plan.grow = {n * LEVEL_FILL, std::fabs(n - 2 * cold), hot > 0 ? 2.0 * hot : 0.0, false};
    plan.drain = {0, 2.0 * hot, 0, true};
    return plan;
  }
  const auto level = static_cast<float>(heatLevel);
  plan.growsHot = true;
  plan.hotShine = level >= 2 * hot ? STILL : GROWING;
  plan.coldShine = STILL;
  plan.grow = {std::max(NEUTRAL_SLIVER, level * LEVEL_FILL), std::max(SHORTEST, double{std::fabs(level - 2 * hot)}),
               cold > 0 ? 2.0 * cold : 0.0, true};
  plan.drain = {0, 2.0 * cold, 0, true};
  return plan;
}

}  // namespace tuvex
