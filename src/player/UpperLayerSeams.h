#pragma once
// What the player state asks of the screens and the game root, which sit above it: the tutorial
// flag, the currency bar, the booking screens' refresh flags and the cash animation. Each upper
// class registers its answer when it starts; until then each call is logged once and does the
// least (no tutorial, nothing to refresh, no cash counter on screen).
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Vector3.h"

namespace tuvex {

// UITutorial::isTutorial: true while the scripted tutorial runs.
class UITutorialSeam {
 public:
  static bool IsTutorial();
  static void Register(std::function<bool()> isTutorial);
};

// HUDController::HUDUpdate: refreshes the currency bar's badges.
class HUDControllerSeam {
 public:
  static void HUDUpdate();
  static void Register(std::function<void()> hudUpdate);
};

// GameController::UpdateCurrency and GetActiveCashPosition (the root's currency display).
class GameControllerSeam {
 public:
  static void UpdateCurrency();
  // The on-screen position of the active cash counter; the zero vector when none is visible.
  static platform::Vector3 GetActiveCashPosition();
  static void Register(std::function<void()> updateCurrency, std::function<platform::Vector3()> cashPosition);
};

// The coins, floating amount and counting tween of a cash change, drawn with the screen
// manager's coin images and cash area (UIController). The player state decides whether to
// animate and with what text; the screens draw it and count VisualCash up or down to `to`.
class UIControllerCashSeam {
 public:
  struct CashChange {
    int32_t from = 0;
    int32_t to = 0;
    // The floating label's rich text ("+$ 1.5k", "<color=#FF606C>-$250</color>").
    std::string_view amountText;
  };
  // False when no animation is registered (the caller then shows the new amount at once).
  static bool AnimateCash(const CashChange& change);
  static void Register(std::function<void(const CashChange&)> animate);
};

// UISegmentSetup::isDataChanged = true: the booking card lists must be rebuilt.
class UISegmentSetupSeam {
 public:
  static void SetDataChanged();
  static void Register(std::function<void()> setDataChanged);
};

// UIActivity::isFedGenerated = false: the rival news must be generated afresh.
class UIActivitySeam {
 public:
  static void ClearFedGenerated();
  static void Register(std::function<void()> clearFedGenerated);
};

// UIMerchTable::ClearID: drops a leaving character's merchandise from the merch table.
class UIMerchTableSeam {
 public:
  static void ClearID(int32_t characterNumber);
  static void Register(std::function<void(int32_t)> clearID);
};

}  // namespace tuvex
