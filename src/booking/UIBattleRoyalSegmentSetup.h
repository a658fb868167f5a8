#pragma once
// The setup screen of a battle royal of 10 or 20 entrants: when it can be booked, the venue and
// debut bonuses of its entrants, the entrants the second brand's roster keeps out, and the #1
// contender stipulations, which remove the entrants that do not fit them (and are removed by an
// entrant who does not fit).
#include <cstdint>
#include <memory>

#include "booking/UISegmentSetup.h"

namespace tuvex {

class UIBattleRoyalSegmentSetup : public UISegmentSetup {
 public:
  UIBattleRoyalSegmentSetup() = default;
  UIBattleRoyalSegmentSetup(const UIBattleRoyalSegmentSetup&) = default;

  // Which entrant rows show: those of a 20-man or of a 10-man battle royal.
  bool team20Shown = false;
  bool team10Shown = false;

  bool CheckReady() override;
  void CheckCardCompatibility(int32_t index) override;
  // Removes the entrant in that slot when the stipulation rules him out.
  void CheckStipulation(int32_t wrestlerIndex, const BaseCard& flavor);
  // Whether a stipulation rules an entrant out: he holds the title it names, or his gender does
  // not fit it.
  static bool RulesOut(const BaseCard& flavor, const WrestlerBaseCard& entrant);

  std::string TypeName() const override { return "UIBattleRoyalSegmentSetup"; }
};

}  // namespace tuvex
