#pragma once
// What the player state asks of the game root (GameController), which sits above it: where the
// cash counter stands and the upload of the second brand that it starts itself (the currency
// display follows GameEvents). The root registers each answer when it starts; until then each
// call is logged once and does the least (no cash counter on screen, no upload).
#include "data/seams/Seam.h"
#include "platform/core/Vector3.h"

namespace tuvex {

class GameControllerSeam {
 public:
  // GameController::GetActiveCashPosition: the on-screen position of the active cash counter;
  // the zero vector when none is visible.
  static Seam<platform::Vector3()> getActiveCashPosition;
  // GameController::SaveSecond: starts the upload of the second brand's save.
  static Seam<void()> saveSecond;
  // GameController::SaveSecondWrestlers: starts the upload of the second brand's roster.
  static Seam<void()> saveSecondWrestlers;
};

}  // namespace tuvex
