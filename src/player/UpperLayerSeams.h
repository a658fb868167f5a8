#pragma once
// What the player state asks of the screens and the game root, which sit above it: the tutorial
// flag, the currency bar, the booking screens' refresh flags, the cash animation, the message
// pop-up and the screens that a brand switch or take-over touches. Each upper
// class registers its answer when it starts; until then each call is logged once and does the
// least (no tutorial, nothing to refresh, no cash counter on screen).
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Vector3.h"

namespace tuvex {

// UITutorial::isTutorial: true while the scripted tutorial runs.
class UITutorialSeam {
 public:
  static bool IsTutorial();
  static void Register(std::function<bool()> isTutorial);
};

// HUDController::HUDUpdate: refreshes the currency bar's badges; HUDController::Disable: makes
// the bar's buttons non-interactive while a second brand is being set up.
class HUDControllerSeam {
 public:
  static void HUDUpdate();
  static void Disable();
  static void Register(std::function<void()> hudUpdate);
  static void RegisterDisable(std::function<void()> disable);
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

// UIActivity::isFedGenerated = false: the rival news must be generated afresh; UIActivity::Start
// on the News screen: the news page resets the rivals' generated data and gathers it again.
class UIActivitySeam {
 public:
  static void ClearFedGenerated();
  static void Start();
  static void Register(std::function<void()> clearFedGenerated);
  static void RegisterStart(std::function<void()> start);
};

// UIMerchTable::ClearID: drops a leaving character's merchandise from the merch table.
class UIMerchTableSeam {
 public:
  static void ClearID(int32_t characterNumber);
  static void Register(std::function<void(int32_t)> clearID);
};

// UIPopUp: sets the message pop-up's text and shows it.
class UIPopUpSeam {
 public:
  // Without a registered pop-up the message goes to the debug log instead.
  static void ShowMessage(std::string_view message);
  static void Register(std::function<void(std::string_view)> showMessage);
};

// UIController::Open(ScreenType), for the screens the player state opens itself, named as the
// ScreenType values are ("FedSelect", "SchemeSelect").
class UIControllerOpenSeam {
 public:
  static void Open(std::string_view screenType);
  static void Register(std::function<void(std::string_view)> open);
};

// The shown handlers of every UIButtonScheme and UIScheme that exists: they re-apply the
// colour scheme of the brand being played.
class UISchemeSeam {
 public:
  static void RefreshAll();
  static void Register(std::function<void()> refreshAll);
};

// UIAngles::Clean: destroys the angle card views on the angles screen.
class UIAnglesSeam {
 public:
  static void Clean();
  static void Register(std::function<void()> clean);
};

// UICalendar::SwitchFed: the calendar follows a brand switch.
class UICalendarSeam {
 public:
  static void SwitchFed();
  static void Register(std::function<void()> switchFed);
};

// UIShowSetup::showID: the index of the show being set up, -1 for none.
class UIShowSetupShowIDSeam {
 public:
  static void SetShowID(int32_t showID);
  static void Register(std::function<void(int32_t)> setShowID);
};

// The game root's upload starters that the player state starts itself (GameController::SaveSecond).
class GameControllerUploadSeam {
 public:
  static void SaveSecond();
  static void Register(std::function<void()> saveSecond);
};

}  // namespace tuvex
