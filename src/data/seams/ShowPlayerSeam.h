#pragma once
// What the shell asks of the show player (ShowPlayer), which sits above it: whether playback runs
// as the quick-simulation view. The show player registers its answer when it starts; until then
// the question is logged once and answered with the setting's default, on.
#include "data/seams/Seam.h"

namespace tuvex {

class ShowPlayerSeam {
 public:
  // ShowPlayer::isQuick: playback runs as the quick-simulation view.
  static bool IsQuick();

  static Seam<bool()> isQuick;
};

}  // namespace tuvex
