#pragma once
// How the results screen explains a show's earnings: the gross, the rating multiplier, the
// pay-per-view doubling and the part of the earnings the rows do not cover (the bonus), with the
// texts the screen writes. Kept apart from the screen so that a reroll can work the figures out
// again without touching the rows it leaves alone.
#include <cstdint>
#include <string>

#include "data/show/Attendance.h"
#include "data/show/Show.h"

namespace tuvex {

class ResultsEarnings {
 public:
  int32_t commissionerBonus = 0;
  int32_t gross = 0;
  int32_t rated = 0;
  int32_t base = 0;
  int32_t target = 0;
  int32_t bonus = 0;
  // The bonus before the merch row took it over; a reroll leaves that row alone and writes this.
  int32_t unexplained = 0;
  // The merch row's text: the merch earned, or a small bonus shown in its place.
  std::string merchText;
  float multiplier = 0;

  // The figures of a show; the merch row takes the bonus over when the show sold no merch.
  static ResultsEarnings Of(const Show& show, int32_t commissionerBonus);
  // The cash bonuses of the player's commissioner; none while the tutorial runs unless counted.
  static int32_t CommissionerBonus(bool countInTutorial);

  static std::string Money(int64_t amount);
  static std::string DrawText(int32_t totalDraw);
  static std::string AttendanceText(const Attendance& attendance);
  static std::string MultiplierText(float multiplier);
  static std::string TotalText(int32_t showEarnings, int32_t xfactorEarnings);
  // A bonus earned, or the target to reach next time.
  std::string BonusText() const { return Money(bonus >= 1 ? bonus : target); }
  bool BonusEarned() const { return bonus > 0; }
};

}  // namespace tuvex
