#pragma once
// What the shell asks of the championship setup (UIChampSelect), which sits above it: the
// year-end flag that sends the next screen change on to the championship setup. The setup
// registers both answers when it starts; until then the flag reads as not set and setting it is
// logged and skipped, so the year end simply goes on without the championship step.
#include "data/seams/Seam.h"

namespace tuvex {

class UIChampSelectSeam {
 public:
  // UIChampSelect::isShow: the next screen change leads to the championship setup.
  static Seam<bool()> isShow;
  // UIChampSelect::isShow = value.
  static Seam<void(bool)> setShow;
};

}  // namespace tuvex
