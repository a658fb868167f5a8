#pragma once
// What the talking-segment cards (mic spots and skits) print alike: how many wrestlers they take,
// their check and result lines, the calendar years in which they may be booked, and the outcome
// of the last rating.
#include <cstdint>
#include <string>

#include "data/cards/BaseCard.h"

namespace tuvex {

class TalkBaseCard : public BaseCard {
 public:
  int32_t limit = 0;
  int32_t wrestlerMin = 0;
  int32_t wrestlerMax = 0;
  std::string passCheck;
  std::string syncEffect;
  Results result;
  int32_t firstActiveYear = 0;
  int32_t lastActiveYear = 0;
  int32_t costToPlay = 0;
  std::string block;
  bool lastCheckPassed = false;

  int32_t CostToPlay() const override { return costToPlay; }
  // Bookable in the current calendar year: always when both years are 0, else from the first
  // active year up to the last.
  bool IsActiveNow() const override;

 protected:
  // The printed fields above (and the icon, which stands for a featured celebrity) from the
  // catalogue's card.
  void CopyPrintedFrom(const TalkBaseCard& printed);
};

}  // namespace tuvex
