#pragma once
// The booking situation the eligibility rules judge a card in: the segment being edited and its
// place in the show, the show and week being booked, whether the crossover match is being booked,
// whether the tutorial runs, and the availability sets of the setup screen. The setup screen
// fills it from its own fields and the show setup's; the player state is asked directly.
#include <cstdint>

#include "booking/AvailabilitySets.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"

namespace tuvex {

struct BookingContext {
  // The segment being edited (the tile's segment) and its index among the show's segments.
  const Segment* segment = nullptr;
  int32_t segmentID = -1;
  // The show being booked (the player state's current show).
  const Show* show = nullptr;
  // The booked week's number (0 to 2 weekly shows, 3 the P4V, 4 the house show) and the month's
  // show type (-1 before it is chosen).
  int32_t weekNumber = 0;
  int32_t showTypeID = -1;
  bool isCrossover = false;
  bool isTutorial = false;
  AvailabilitySets sets;
};

}  // namespace tuvex
