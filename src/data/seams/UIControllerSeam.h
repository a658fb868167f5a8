#pragma once
// What the game data and the player state ask of the screen manager (UIController), which sits
// above them: which screen is current, the federations' belt pictures, opening a screen and the
// cash animation. The screen manager registers each answer when it starts; until then each call
// is logged once and answered as while no screen is open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/seams/Seam.h"

namespace tuvex {

class UIControllerSeam {
 public:
  // A cash change for the screens to animate: coins, a floating amount and a counting tween
  // from `from` to `to`, drawn with the screen manager's coin images and cash area.
  struct CashChange {
    int32_t from = 0;
    int32_t to = 0;
    // The floating label's rich text ("+$ 1.5k", "<color=#FF606C>-$250</color>").
    std::string_view amountText;
  };

  // UIController::IsCurrentOtherFed: the rival federations' results screen is current.
  static bool IsCurrentOtherFed();
  // UIController::IsPreviousMic: the current or previous screen is the mic-spot setup.
  static bool IsPreviousMic();
  // UIController::fedBelts[federation].belts: belt pictures by title type (empty when unknown).
  static std::vector<std::string> FedBelts(int32_t federation);
  // UIController::Open(ScreenType), for the screens the player state opens itself, named as the
  // ScreenType values are ("FedSelect", "SchemeSelect").
  static void Open(std::string_view screenType);
  // Animates the change; false when no animation is registered (the caller then shows the new
  // amount at once).
  static bool AnimateCash(const CashChange& change);

  static Seam<bool()> isCurrentOtherFed;
  static Seam<bool()> isPreviousMic;
  static Seam<std::vector<std::string>(int32_t)> fedBelts;
  static Seam<void(std::string_view)> open;
  static Seam<void(const CashChange&)> animateCash;
};

}  // namespace tuvex
