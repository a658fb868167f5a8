#include "data/seams/GameControllerSeam.h"

namespace tuvex {

Seam<platform::Vector3()> GameControllerSeam::getActiveCashPosition{
    "GameController.GetActiveCashPosition", "called before its screen registered it: skipped for now"};
Seam<void()> GameControllerSeam::saveSecond{"GameController.SaveSecond",
                                            "called before its screen registered it: skipped for now"};

platform::Vector3 GameControllerSeam::GetActiveCashPosition() {
  return getActiveCashPosition.Ask(platform::Vector3::Zero());
}

Seam<void()> GameControllerSeam::init{"GameController.Init",
                                      "called before the game root registered it: skipped for now"};

void GameControllerSeam::SaveSecond() { saveSecond.Call(); }

void GameControllerSeam::Init() { init.Call(); }

Seam<void()> GameControllerSeam::saveSecondWrestlers{"GameController.SaveSecondWrestlers",
                                                     "called before the game root registered it: no upload"};

void GameControllerSeam::SaveSecondWrestlers() { saveSecondWrestlers.Call(); }

}  // namespace tuvex
