#include "data/seams/SoundControllerSeam.h"

namespace tuvex {

Seam<void()> SoundControllerSeam::playCashLoop{"SoundController.PlayCashLoop", "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::stopCashLoop{"SoundController.StopCashLoop", "called before the sound manager registered it: silent"};

void SoundControllerSeam::PlayCashLoop() { playCashLoop.Call(); }

void SoundControllerSeam::StopCashLoop() { stopCashLoop.Call(); }

}  // namespace tuvex
