#pragma once
// One title reign, as the title lineage replays it from the show history: up to three holders,
// the week it began and the defences since. Kept in memory only.
#include <cstdint>

#include "data/show/Segment.h"

namespace tuvex {

struct Championship {
  int32_t cardA = 0;
  int32_t cardB = 0;
  int32_t cardC = 0;
  int32_t weekNumber = 0;
  int32_t defenses = 0;
  Segment::TitleMatchType title = Segment::TitleMatchType::TAG;

  Championship() = default;
  Championship(int32_t holderA, int32_t week, int32_t holderB, int32_t holderC, Segment::TitleMatchType belt)
      : cardA(holderA), cardB(holderB), cardC(holderC), weekNumber(week), title(belt) {}
};

}  // namespace tuvex
