#pragma once
// What the shell asks of the results screen (UIResult, the ShowResults screen), which sits above
// it: filling itself for the show just played. The results screen registers the answer when it
// starts; until then the call is logged once and skipped, and the results screen stays empty.
#include "data/seams/Seam.h"

namespace tuvex {

class UIResultSeam {
 public:
  // UIResult::SetResultsData(fromPlayedShow).
  static Seam<void(bool)> setResultsData;
};

}  // namespace tuvex
