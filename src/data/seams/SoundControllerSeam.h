#pragma once
// What the player state asks of the sound manager (SoundController), which sits above it: the
// looping cash-count sound that runs while the cash display counts. The sound manager registers
// each answer when it starts; until then each call is logged once and does nothing, as no sound
// plays without it.
#include "data/seams/Seam.h"

namespace tuvex {

class SoundControllerSeam {
 public:
  // SoundController::PlayCashLoop: starts the looping cash-count sound when sound is on.
  static void PlayCashLoop();
  // SoundController::StopCashLoop: stops it.
  static void StopCashLoop();

  static Seam<void()> playCashLoop;
  static Seam<void()> stopCashLoop;
};

}  // namespace tuvex
