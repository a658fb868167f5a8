#pragma once
// What the player state and the shell ask of the sound manager (SoundController): the button
// sound, the next music track and the cash-count loop. The sound manager registers its answers
// when it starts; until then each call is logged once and skipped (silence). The animated-effects
// setting it keeps is data/session/EffectsSetting.h.
#include "data/seams/Seam.h"

namespace tuvex {

class SoundControllerSeam {
 public:
  // SoundController::PlaySound with no clip: the button sound.
  static Seam<void()> playSound;
  // SoundController::PlayMusic with no track: the next track of the rotation.
  static Seam<void()> playMusic;
  // SoundController::PlayCashLoop / StopCashLoop: the cash-count sound.
  static Seam<void()> playCashLoop;
  static Seam<void()> stopCashLoop;
};

}  // namespace tuvex
