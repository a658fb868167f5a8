#include "data/seams/UITutorialSeam.h"

namespace tuvex {

Seam<bool()> UITutorialSeam::isTutorial{"UITutorial.isTutorial", "asked before the tutorial started: not running"};

bool UITutorialSeam::IsTutorial() { return isTutorial.Ask(false); }

}  // namespace tuvex
