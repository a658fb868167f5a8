#include "data/seams/UITutorialSeam.h"

namespace tuvex {

Seam<bool()> UITutorialSeam::isTutorial{"UITutorial.isTutorial", "asked before the tutorial started: not running"};

Seam<float()> UITutorialSeam::progress{"UITutorial.Progress", "asked before the tutorial started: no progress"};

Seam<void()> UITutorialSeam::first{"UITutorial.First", "called before the tutorial started: no tutorial begins"};
Seam<void()> UITutorialSeam::switchOff{"UITutorial.isTutorial", "switched off before the tutorial started: nothing runs"};

void UITutorialSeam::SwitchOff() { switchOff.Call(); }

bool UITutorialSeam::IsTutorial() { return isTutorial.Ask(false); }

float UITutorialSeam::Progress() { return progress.Ask(0.0f); }

void UITutorialSeam::First() { first.Call(); }

}  // namespace tuvex
