#pragma once
// What the player state asks of the currency bar (HUDController), which sits above it. The bar
// registers each answer when it starts; until then each call is logged once and skipped, as
// nothing needs refreshing while no bar is on screen.
#include "data/seams/Seam.h"

namespace tuvex {

class HUDControllerSeam {
 public:
  // HUDController::HUDUpdate: refreshes the currency bar's badges.
  static void HUDUpdate();
  // HUDController::Disable: makes the bar's buttons non-interactive while a second brand is
  // being set up.
  static void Disable();

  // HUDController::unreadCount = count: the inbox badge's number (shown at the next HUDUpdate).
  static void SetUnreadCount(int count);

  static Seam<void()> hudUpdate;
  static Seam<void(int)> setUnreadCount;
  static Seam<void()> disable;
};

}  // namespace tuvex
