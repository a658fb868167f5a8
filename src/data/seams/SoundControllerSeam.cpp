#include "data/seams/SoundControllerSeam.h"

namespace tuvex {

Seam<void()> SoundControllerSeam::playSound{"SoundController.PlaySound",
                                            "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::playMusic{"SoundController.PlayMusic",
                                            "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::playCashLoop{"SoundController.PlayCashLoop",
                                               "called before the sound manager registered it: silent"};
Seam<void()> SoundControllerSeam::stopCashLoop{"SoundController.StopCashLoop",
                                               "called before the sound manager registered it: silent"};
Seam<bool()> SoundControllerSeam::isFoilPlasma{"SoundController.IsFoilPlasma",
                                               "asked before the sound manager registered it: the default, on"};

void SoundControllerSeam::PlaySound() { playSound.Call(); }

void SoundControllerSeam::PlayMusic() { playMusic.Call(); }

void SoundControllerSeam::PlayCashLoop() { playCashLoop.Call(); }

void SoundControllerSeam::StopCashLoop() { stopCashLoop.Call(); }

bool SoundControllerSeam::IsFoilPlasma() { return isFoilPlasma.Ask(true); }

}  // namespace tuvex
