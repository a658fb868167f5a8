/*
 * Defines four sound calls as independent seams, each with its own answer and its own once-only
 * warning.
 */
#include "data/seams/SoundControllerSeam.h"

namespace tuvex {

Seam<void()> SoundControllerSeam::playSound{"SoundController.PlaySound",
                                            "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::playMusic{"SoundController.PlayMusic",
                                            "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::playCashLoop{"SoundController.PlayCashLoop",
                                               "called before the sound manager registered it: silent"};
// Needs its own answer: with only playCashLoop registered, a stop request would just be logged and
// do nothing.
Seam<void()> SoundControllerSeam::stopCashLoop{"SoundController.StopCashLoop",
                                               "called before the sound manager registered it: silent"};

}  // namespace tuvex
