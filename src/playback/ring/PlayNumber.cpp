#include "playback/ring/PlayNumber.h"

#include "platform/engine/OperationTable.h"
#include "playback/ring/AnimSoundController.h"

namespace tuvex {

void PlayNumber::Play(int number) {
  // The hit clips log a number they do not hold, once.
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayHit(number);
}

void PlayNumber::RegisterOperations() {
  platform::OperationTable::Register<PlayNumber>("Play", static_cast<void (PlayNumber::*)(int)>(&PlayNumber::Play));
}

}  // namespace tuvex
