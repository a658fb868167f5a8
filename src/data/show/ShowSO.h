#pragma once
// A show template: the running order of segment templates for one week of one show type (or the
// house show), made into a bookable show for a given week.
#include <cstdint>
#include <vector>

#include "data/show/SegmentSO.h"
#include "data/show/Show.h"

namespace tuvex {

class ShowSO {
 public:
  std::vector<SegmentSO> segments;

  // A new bookable show: venue 288 (none yet for the pay-per-view), every segment pending, the
  // optional-belt placeholders turned into the player's chosen belts.
  Show Clone(int32_t week) const;
};

}  // namespace tuvex
