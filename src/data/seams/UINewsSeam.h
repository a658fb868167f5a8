#pragma once
// What the start-up's account check asks of the support screen (UINews), which the shell builds:
// to show the player's support key as soon as the check knows it. The screen registers the answer
// when it is built; until then the call is logged once and the key waits for the screen to show.
#include <string_view>

#include "data/seams/Seam.h"

namespace tuvex {

class UINewsSeam {
 public:
  // UINews.supportKey's text.
  static Seam<void(std::string_view)> showSupportKey;
};

}  // namespace tuvex
