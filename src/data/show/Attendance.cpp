#include "data/show/Attendance.h"

#include <map>

#include "data/cards/VenueBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/session/ScreenState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tuvex {
namespace {

using Region = VenueBaseCard::Region;
using Heat = VenueBaseCard::Heat;
using VenueSize = VenueBaseCard::VenueSize;

// The player's heat in the region; a region the map does not hold counts as neutral.
Heat RegionHeat(int32_t region) {
  const auto& heat = IPlayerController::Instance().VenueHeat();
  const auto it = heat.find(static_cast<Region>(region));
  if (it != heat.end()) return it->second;
  platform::Log("Attendance: no venue heat for region {}; counted as neutral", region);
  return Heat::Neutral;
}

// The crowd's mood swings by region: a cold region can empty a hall, a hot one fills it.
int32_t HeatDraw(Heat heat) {
  switch (heat) {
    case Heat::Coldest: return platform::RandomInt(-5, 1);
    case Heat::Cold: return platform::RandomInt(-2, 1);
    case Heat::Neutral: return platform::RandomInt(0, 2);
    case Heat::Hot: return platform::RandomInt(1, 6);
    case Heat::Hottest: return platform::RandomInt(2, 10);
  }
  return platform::RandomInt(0, 2);
}

}  // namespace

int32_t Attendance::DrawLevel(int32_t totaldraw) {
  if (totaldraw > 160) return 9;
  if (totaldraw > 140) return 8;
  if (totaldraw > 120) return 7;
  if (totaldraw > 110) return 6;
  if (totaldraw > 100) return 5;
  if (totaldraw > 90) return 4;
  if (totaldraw > 80) return 3;
  if (totaldraw > 70) return 2;
  if (totaldraw > 60) return 1;
  return 0;
}

Attendance& Attendance::GetAttendance(int32_t region, int32_t cost, int32_t maxCap, int32_t size, int32_t totaldraw,
                                      bool duplicate) {
  const int32_t drawLevel = DrawLevel(totaldraw);
  int32_t level = drawLevel;
  switch (static_cast<VenueSize>(size)) {
    // A small hall is easy to fill; the biggest one never quite is.
    case VenueSize::Small: level += platform::RandomInt(1, 3); break;
    case VenueSize::Max: level -= 1; break;
    case VenueSize::Medium:
    case VenueSize::Large:
      if (drawLevel == 7) level -= 1;
      break;
  }

  // The draw is made for rival shows too, so that the player's and the rivals' shows share one
  // sequence of draws.
  const int32_t heat = HeatDraw(RegionHeat(region));
  if (!ScreenState::Instance().isCurrentOtherFed) level += heat;

  if (level <= 1) {
    aModifier = 0.25f;
    aString = "Poor";
  } else if (level <= 3) {
    aModifier = 0.5f;
    aString = duplicate ? "Poor" : "Decent Crowd";
  } else if (level <= 7) {
    aModifier = 0.75f;
    aString = duplicate ? "Decent Crowd" : "Great Crowd";
  } else {
    aModifier = 1.0f;
    aString = duplicate ? "Great Crowd" : "Sold Out!";
  }

  if (maxCap < 0) {
    platform::LogWarning("Attendance: venue capacity {} below 0; no seats sold", maxCap);
    maxCap = 0;
  }
  if (cost < 0) {
    platform::LogWarning("Attendance: venue rent {} below 0; counted as free", cost);
    cost = 0;
  }
  const float repeat = duplicate ? 0.5f : 1.0f;
  const float gross = repeat * (aModifier * static_cast<float>(maxCap / 10));
  cashGross = static_cast<int32_t>(gross);
  venueCost = cost;
  return *this;
}

}  // namespace tuvex
