#pragma once
// What the game data and the player state ask of the screen manager (UIController), which sits
// above them: which screen is current, the federations' belt pictures, opening a screen and the
// scene pieces the cash animation draws with. The screen manager registers each answer when it
// starts; until then each call is logged once and answered as while no screen is open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/seams/Seam.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tuvex {

class UIControllerSeam {
 public:
  // UIController::IsCurrentOtherFed: the rival federations' results screen is current.
  static bool IsCurrentOtherFed();
  // UIController::IsPreviousMic: the current or previous screen is the mic-spot setup.
  static bool IsPreviousMic();
  // UIController::fedBelts[federation].belts: belt pictures by title type (empty when unknown).
  static std::vector<std::string> FedBelts(int32_t federation);
  // UIController::Open(ScreenType), for the screens the player state opens itself, named as the
  // ScreenType values are ("FedSelect", "SchemeSelect").
  static void Open(std::string_view screenType);
  // UIController::cashImage and decashImage: the coin images copied for cash coming in and going
  // out; UIController::cashArea: the transform the coins and the floating amount are placed
  // under. Null while no screen manager has registered them.
  static platform::GameObject* CashImage();
  static platform::GameObject* DecashImage();
  static platform::Transform* CashArea();

  static Seam<bool()> isCurrentOtherFed;
  static Seam<bool()> isPreviousMic;
  static Seam<std::vector<std::string>(int32_t)> fedBelts;
  static Seam<void(std::string_view)> open;
  static Seam<platform::GameObject*()> cashImage;
  static Seam<platform::GameObject*()> decashImage;
  static Seam<platform::Transform*()> cashArea;
};

}  // namespace tuvex
