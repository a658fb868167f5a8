/*
 * Gives mic spots and skits their shared booking-year test and their shared copy of printed
 * fields. The copy leaves out lastCheckPassed, which is a result of play and not of print.
 */
#include "data/cards/TalkBaseCard.h"

#include "data/rules/RatingRules.h"

namespace tuvex {

bool TalkBaseCard::IsActiveNow() const { return RatingRules::IsActiveInYear(firstActiveYear, lastActiveYear); }

void TalkBaseCard::CopyPrintedFrom(const TalkBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  icon = printed.icon;
  limit = printed.limit;
  wrestlerMin = printed.wrestlerMin;
  wrestlerMax = printed.wrestlerMax;
  passCheck = printed.passCheck;
  syncEffect = printed.syncEffect;
  result = printed.result;
  firstActiveYear = printed.firstActiveYear;
  lastActiveYear = printed.lastActiveYear;
  costToPlay = printed.costToPlay;
  block = printed.block;
}

}  // namespace tuvex
