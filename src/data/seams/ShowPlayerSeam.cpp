#include "data/seams/ShowPlayerSeam.h"

namespace tuvex {

Seam<bool()> ShowPlayerSeam::isQuick{"ShowPlayer.isQuick", "asked before the show player started: quick view, the default"};

bool ShowPlayerSeam::IsQuick() { return isQuick.Ask(true); }

}  // namespace tuvex
