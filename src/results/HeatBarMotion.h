#pragma once
// The venue heat bar's motion for one region: where its hot and cold fills start for a heat, and
// the two tweens that first drain the side that is wrong for the new heat, then fill the other.
// Plain numbers, so that the screen only has to play them.
#include <cstdint>

#include "data/cards/VenueBaseCard.h"

namespace tuvex {

class HeatBarMotion {
 public:
  // The tween that grows the new side (second) and the one that drains the old (first played).
  static constexpr int GROW_ID = 940;
  static constexpr int DRAIN_ID = 950;

  struct Fills {
    float hot = 0;
    float cold = 0;
  };
  struct Step {
    float to = 0;
    double duration = 0;
    double delay = 0;
    bool linear = true;
  };
  struct Plan {
    // The image the growing tween fills: the hot one for a neutral or warmer region.
    bool growsHot = true;
    Step grow;
    Step drain;
    float hotShine = 0;
    float coldShine = 0;
  };

  static Fills FillsOf(VenueBaseCard::Heat heat);
  // heatLevel runs from -2 (coldest) to 2 (hottest); hot and cold are the fills now on screen.
  static Plan PlanOf(int heatLevel, float hot, float cold);
  static int LevelOf(VenueBaseCard::Heat heat) { return static_cast<int>(heat) - 2; }
};

}  // namespace tuvex
