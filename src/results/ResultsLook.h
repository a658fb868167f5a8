#pragma once
// The named colours of the results screens: the heat bar's two sides, the unearned bonus row and
// the winner's gold, in one place so that every results panel agrees.
#include "platform/core/Color.h"

namespace tuvex {

class ResultsLook {
 public:
  static constexpr platform::Color HEAT_HOT = platform::Color::FromHex(0xFF5A3C);
  static constexpr platform::Color HEAT_COLD = platform::Color::FromHex(0x4AB8FF);
  static constexpr platform::Color BONUS_GRAY = platform::Color::FromHex(0x8A8FA3);
  // A winner's frame and label.
  static constexpr platform::Color WINNER_GOLD = platform::Color::FromHex(0xFFEB04);
  // The reroll controls: the offer, the switch between the two results and the keep.
  static constexpr platform::Color REROLL_PURPLE = platform::Color::FromHex(0x7A3FB0);
  static constexpr platform::Color REROLL_SWITCH = platform::Color::FromHex(0x3A5A8C);
  static constexpr platform::Color REROLL_KEEP = platform::Color::FromHex(0x2E8B57);
  static constexpr platform::Color REROLL_SPARK = platform::Color::FromHex(0xFFE38A);
};

}  // namespace tuvex
