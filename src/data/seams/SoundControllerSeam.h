#pragma once
// What the player state asks of the sound manager (SoundController) while that manager is still
// to be built: the cash-count loop. The sound manager registers its answers when it starts; until
// then each call is logged once and skipped (silence).
#include "data/seams/Seam.h"

namespace tuvex {

class SoundControllerSeam {
 public:
  // SoundController::PlayCashLoop / StopCashLoop: the cash-count sound.
  static void PlayCashLoop();
  static void StopCashLoop();

  static Seam<void()> playCashLoop;
  static Seam<void()> stopCashLoop;
};

}  // namespace tuvex
