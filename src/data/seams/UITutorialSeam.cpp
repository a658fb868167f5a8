#include "data/seams/UITutorialSeam.h"

namespace tuvex {

Seam<bool()> UITutorialSeam::isTutorial{"UITutorial.isTutorial", "asked before the tutorial started: not running"};

Seam<float()> UITutorialSeam::progress{"UITutorial.Progress", "asked before the tutorial started: no progress"};

bool UITutorialSeam::IsTutorial() { return isTutorial.Ask(false); }

float UITutorialSeam::Progress() { return progress.Ask(0.0f); }

}  // namespace tuvex
