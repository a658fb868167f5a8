#pragma once
// The booking in progress: the week on the show board, the show it was built for, the card being
// booked and the setup screens' shared filter. The board, the setup screens and the rules that
// price or rate a booked show all read the same one, so it lives below all of them.
#include <cstdint>
#include <optional>

#include "data/cards/CardFilter.h"
#include "data/show/Segment.h"
#include "data/show/Week.h"

namespace tuvex {

class BookingSession {
 public:
  // The match cards that decide whether the crossover is being booked.
  static constexpr int32_t STANDARD_MATCH = 226;
  static constexpr int32_t CROSSOVER_MATCH = 1258;

  static BookingSession& Instance();

  // The week being booked (set by the calendar's week cell), none while no week is.
  std::optional<Week> week;
  // The showID of the week the board was last built for; -1 forces a rebuild.
  int32_t showID = -1;
  bool isAutofill = false;
  bool isRearrange = false;
  int32_t currentMatchId = STANDARD_MATCH;
  int32_t currentSkitId = 0;
  Segment::SegmentType currentType = Segment::SegmentType::SKIT;

  // The setup screen's filter, kind and blood-feud mark, and whether the collection changed under
  // an open setup screen (it redraws its pickers when it comes back).
  CardFilter currentFilter = CardFilter::ALL;
  Segment::SegmentType segmentType = Segment::SegmentType::MATCH;
  bool isBloodFeud = false;
  bool isDataChanged = false;

  bool IsCrossover() const { return currentMatchId == CROSSOVER_MATCH; }
};

}  // namespace tuvex
