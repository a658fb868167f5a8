#pragma once
// What the game data and the player state ask of the show setup screen (UIShowSetup), which sits
// above them: the week being booked, whether the crossover match is being booked, and the show
// being set up. The screen registers each answer when it starts; until then each call is logged
// once and answered as while the screen is shut (no week, no crossover, nothing to set).
#include <cstdint>
#include <optional>

#include "data/seams/Seam.h"
#include "data/show/Week.h"

namespace tuvex {

class UIShowSetupSeam {
 public:
  // UIShowSetup::week: the week being booked, none when no week is.
  static std::optional<Week> BookedWeek();
  // UIShowSetup::IsCrossover: the match card being booked is the crossover card.
  static bool IsCrossover();
  // UIShowSetup::showID = showID: the index of the show being set up, -1 for none.
  static void SetShowID(int32_t showID);
  // UIShowSetup::week = none: no week is being booked (a new career).
  static void ClearWeek();

  static Seam<std::optional<Week>()> bookedWeek;
  static Seam<bool()> isCrossover;
  static Seam<void(int32_t)> setShowID;
  static Seam<void()> clearWeek;
};

}  // namespace tuvex
