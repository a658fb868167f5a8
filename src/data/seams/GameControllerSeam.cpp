/*
 * Defines three independent seams, each needing its own registration. The position query returns a
 * value, so it also carries the zero vector as its fallback; the two upload calls return nothing
 * and need none.
 */
#include "data/seams/GameControllerSeam.h"

namespace tuvex {

Seam<platform::Vector3()> GameControllerSeam::getActiveCashPosition{
    "GameController.GetActiveCashPosition", "called before its screen registered it: skipped for now",
    platform::Vector3::Zero()};
Seam<void()> GameControllerSeam::saveSecond{"GameController.SaveSecond",
                                            "called before its screen registered it: skipped for now"};

Seam<void()> GameControllerSeam::saveSecondWrestlers{"GameController.SaveSecondWrestlers",
                                                     "called before the game root registered it: no upload"};

}  // namespace tuvex
