#pragma once
// The board's tile of a battle royal of 10 or 20: how many entrants are booked of how many, the
// first entrant who suits the venue, and the way into the battle royal setup. The month's
// contender battle royal says so while nobody is booked.
#include <string>

#include "booking/UISegment.h"

namespace tuvex {

class UIBattleRoyalSegment : public UISegment {
 public:
  UIBattleRoyalSegment() = default;
  UIBattleRoyalSegment(const UIBattleRoyalSegment&) = default;

  std::string matchTitle;

  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override;
  void Draw() override;

  std::string TypeName() const override { return "UIBattleRoyalSegment"; }
};

}  // namespace tuvex
