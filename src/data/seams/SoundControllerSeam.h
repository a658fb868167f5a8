#pragma once
// What the player state and the shell ask of the sound manager (SoundController) while that
// manager is still to be built: the button sound, the next music track, the cash-count loop and
// the animated-effects setting. The sound manager registers its answers when it starts; until then each call is
// logged once and skipped (silence), and the effects setting reads as its default, on.
#include "data/seams/Seam.h"

namespace tuvex {

class SoundControllerSeam {
 public:
  // SoundController::PlaySound with no clip: the button sound.
  static void PlaySound();
  // SoundController::PlayMusic with no track: the next track of the rotation.
  static void PlayMusic();
  // SoundController::PlayCashLoop / StopCashLoop: the cash-count sound.
  static void PlayCashLoop();
  static void StopCashLoop();
  // SoundController::IsFoilPlasma: the animated-effects setting as in force.
  static bool IsFoilPlasma();

  static Seam<void()> playSound;
  static Seam<void()> playMusic;
  static Seam<void()> playCashLoop;
  static Seam<void()> stopCashLoop;
  static Seam<bool()> isFoilPlasma;
};

}  // namespace tuvex
