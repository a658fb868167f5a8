#pragma once
// What the shell asks of the show player (ShowPlayer), which sits above it: whether playback runs
// as the quick-simulation view, and the settings switch that changes it. The show player
// registers its answers when it starts; until then the question is logged once and answered with
// the stored setting ("QuickSim", on by default), and the switch only stores.
#include "data/seams/Seam.h"

namespace tuvex {

class ShowPlayerSeam {
 public:
  // ShowPlayer::isQuick: playback runs as the quick-simulation view.
  static bool IsQuick();
  // ShowPlayer::isQuick = quick (the settings switch and the sound manager's start-up).
  static void SetQuick(bool quick);

  static Seam<bool()> isQuick;
  static Seam<void(bool)> setQuick;
};

}  // namespace tuvex
