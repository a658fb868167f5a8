#pragma once
// The two questions card rules ask of the screen manager (UIController), which lives above the
// game data. The screen manager registers its answers when it starts; until then each question
// is logged once and answered "no", which is what holds while no screen is open.
#include <functional>

namespace tuvex {

class UIControllerSeam {
 public:
  // UIController::IsCurrentOtherFed: the rival federations' results screen is current.
  static bool IsCurrentOtherFed();
  // UIController::IsPreviousMic: the current or previous screen is the mic-spot setup.
  static bool IsPreviousMic();

  static void Register(std::function<bool()> isCurrentOtherFed, std::function<bool()> isPreviousMic);
  static void Unregister();
};

}  // namespace tuvex
