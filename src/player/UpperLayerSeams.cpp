/*
 * Keeps the callbacks in function-local statics, one struct instance per slot type, and forwards
 * each call to whatever is stored there at that moment. A Register function moves its argument
 * into the slot, so a later registration replaces the earlier one and an empty function brings the
 * fallback back. With nothing stored, a call logs and returns a neutral value or nothing. Most
 * calls log through WarnOnce; the pop-up and the screen opener log every time, together with their
 * argument.
 */
#include "player/UpperLayerSeams.h"

#include <set>
#include <string>

#include "platform/core/Log.h"

namespace tuvex {
namespace {

// The set stores its own copy of the name, so the view need not outlive the call. The second
// member of emplace's result is true only for a new entry: two early calls of
// "UICalendar.SwitchFed" give one log line.
void WarnOnce(std::string_view call) {
  static std::set<std::string, std::less<>> warned;
  if (warned.emplace(call).second)
    platform::Log("{} called before its screen registered it: skipped for now", call);
}

// The slot type is the key: each F has its own static object, built on first use, so a
// registration made during static initialisation finds it ready. Two seams that used the same
// struct would share its callbacks.
template <class F>
F& Slot() {
  static F slot;
  return slot;
}

struct TutorialSlot {
  std::function<bool()> isTutorial;
};
// The two callbacks are registered separately, so one may be set while the other is still empty.
struct HudSlot {
  std::function<void()> hudUpdate;
  std::function<void()> disable;
};
struct GameSlot {
  std::function<void()> updateCurrency;
  std::function<platform::Vector3()> cashPosition;
};
struct CashSlot {
  std::function<void(const UIControllerCashSeam::CashChange&)> animate;
};
struct SegmentSetupSlot {
  std::function<void()> setDataChanged;
};
struct ActivitySlot {
  std::function<void()> clearFedGenerated;
  std::function<void()> start;
};
struct PopUpSlot {
  std::function<void(std::string_view)> showMessage;
};
struct OpenSlot {
  std::function<void(std::string_view)> open;
};
struct SchemeSlot {
  std::function<void()> refreshAll;
};
struct AnglesSlot {
  std::function<void()> clean;
};
struct CalendarSlot {
  std::function<void()> switchFed;
};
struct ShowIDSlot {
  std::function<void(int32_t)> setShowID;
};
struct UploadSlot {
  std::function<void()> saveSecond;
};
struct MerchSlot {
  std::function<void(int32_t)> clearID;
};

}  // namespace

bool UITutorialSeam::IsTutorial() {
  // Calling an empty std::function throws, so it is tested first; every seam below follows this
  // pattern.
  if (auto& f = Slot<TutorialSlot>().isTutorial) return f();
  WarnOnce("UITutorial.isTutorial");
  return false;
}
void UITutorialSeam::Register(std::function<bool()> isTutorial) { Slot<TutorialSlot>().isTutorial = std::move(isTutorial); }

void HUDControllerSeam::HUDUpdate() {
  // Returning the void call also ends the method, which keeps the warning for the empty slot only.
  if (auto& f = Slot<HudSlot>().hudUpdate) return f();
  WarnOnce("HUDController.HUDUpdate");
}
// Assigns one member and leaves a disable callback registered earlier in place.
void HUDControllerSeam::Register(std::function<void()> hudUpdate) { Slot<HudSlot>().hudUpdate = std::move(hudUpdate); }
void HUDControllerSeam::Disable() {
  if (auto& f = Slot<HudSlot>().disable) return f();
  WarnOnce("HUDController.Disable");
}
void HUDControllerSeam::RegisterDisable(std::function<void()> disable) { Slot<HudSlot>().disable = std::move(disable); }

void GameControllerSeam::UpdateCurrency() {
  if (auto& f = Slot<GameSlot>().updateCurrency) return f();
  WarnOnce("GameController.UpdateCurrency");
}
platform::Vector3 GameControllerSeam::GetActiveCashPosition() {
  if (auto& f = Slot<GameSlot>().cashPosition) return f();
  WarnOnce("GameController.GetActiveCashPosition");
  // The same value stands for a counter that is not visible, so a caller cannot tell the two cases
  // apart.
  return platform::Vector3::Zero();
}
void GameControllerSeam::Register(std::function<void()> updateCurrency, std::function<platform::Vector3()> cashPosition) {
  // Replaces both callbacks together: passing an empty one clears what was stored for it before.
  Slot<GameSlot>() = GameSlot{std::move(updateCurrency), std::move(cashPosition)};
}

bool UIControllerCashSeam::AnimateCash(const CashChange& change) {
  if (auto& f = Slot<CashSlot>().animate) {
    f(change);
    // Reports only that the callback was run. The change holds a view of its text, so a callback
    // that animates beyond this call must copy the text.
    return true;
  }
  WarnOnce("UIController cash animation");
  return false;
}
void UIControllerCashSeam::Register(std::function<void(const CashChange&)> animate) {
  Slot<CashSlot>().animate = std::move(animate);
}

void UISegmentSetupSeam::SetDataChanged() {
  if (auto& f = Slot<SegmentSetupSlot>().setDataChanged) return f();
  // The logged name is that of the flag the callback stands for, not of a method.
  WarnOnce("UISegmentSetup.isDataChanged");
}
void UISegmentSetupSeam::Register(std::function<void()> setDataChanged) {
  Slot<SegmentSetupSlot>().setDataChanged = std::move(setDataChanged);
}

void UIActivitySeam::ClearFedGenerated() {
  if (auto& f = Slot<ActivitySlot>().clearFedGenerated) return f();
  WarnOnce("UIActivity.isFedGenerated");
}
void UIActivitySeam::Register(std::function<void()> clearFedGenerated) {
  Slot<ActivitySlot>().clearFedGenerated = std::move(clearFedGenerated);
}
void UIActivitySeam::Start() {
  if (auto& f = Slot<ActivitySlot>().start) return f();
  WarnOnce("UIActivity.Start");
}
// Independent of Register above: either order works, and neither call touches the other's
// callback.
void UIActivitySeam::RegisterStart(std::function<void()> start) { Slot<ActivitySlot>().start = std::move(start); }

void UIPopUpSeam::ShowMessage(std::string_view message) {
  // The view is passed on as it came, so the callback must copy the text if it keeps it after
  // returning.
  if (auto& f = Slot<PopUpSlot>().showMessage) return f(message);
  // Not sent through WarnOnce, because the text differs from call to call and would be lost after
  // the first.
  platform::Log("UIPopUp is not registered; its message was: {}", message);
}
void UIPopUpSeam::Register(std::function<void(std::string_view)> showMessage) {
  Slot<PopUpSlot>().showMessage = std::move(showMessage);
}

void UIControllerOpenSeam::Open(std::string_view screenType) {
  if (auto& f = Slot<OpenSlot>().open) return f(screenType);
  // Logged on each call with the screen's name, so every skipped opening can be seen.
  platform::Log("UIController.Open({}) called before the screen manager registered it: skipped", screenType);
}
void UIControllerOpenSeam::Register(std::function<void(std::string_view)> open) { Slot<OpenSlot>().open = std::move(open); }

void UISchemeSeam::RefreshAll() {
  // A single callback serves both kinds of scheme handler, so the registered function has to reach
  // all of them itself.
  if (auto& f = Slot<SchemeSlot>().refreshAll) return f();
  WarnOnce("UIScheme/UIButtonScheme refresh");
}
void UISchemeSeam::Register(std::function<void()> refreshAll) { Slot<SchemeSlot>().refreshAll = std::move(refreshAll); }

void UIAnglesSeam::Clean() {
  if (auto& f = Slot<AnglesSlot>().clean) return f();
  WarnOnce("UIAngles.Clean");
}
void UIAnglesSeam::Register(std::function<void()> clean) { Slot<AnglesSlot>().clean = std::move(clean); }

void UICalendarSeam::SwitchFed() {
  if (auto& f = Slot<CalendarSlot>().switchFed) return f();
  WarnOnce("UICalendar.SwitchFed");
}
void UICalendarSeam::Register(std::function<void()> switchFed) { Slot<CalendarSlot>().switchFed = std::move(switchFed); }

void UIShowSetupShowIDSeam::SetShowID(int32_t showID) {
  // The index is forwarded unchecked, so -1 reaches the callback like any other value.
  if (auto& f = Slot<ShowIDSlot>().setShowID) return f(showID);
  WarnOnce("UIShowSetup.showID");
}
void UIShowSetupShowIDSeam::Register(std::function<void(int32_t)> setShowID) {
  Slot<ShowIDSlot>().setShowID = std::move(setShowID);
}

void GameControllerUploadSeam::SaveSecond() {
  if (auto& f = Slot<UploadSlot>().saveSecond) return f();
  WarnOnce("GameController.SaveSecond");
}
void GameControllerUploadSeam::Register(std::function<void()> saveSecond) {
  Slot<UploadSlot>().saveSecond = std::move(saveSecond);
}

void UIMerchTableSeam::ClearID(int32_t characterNumber) {
  if (auto& f = Slot<MerchSlot>().clearID) return f(characterNumber);
  WarnOnce("UIMerchTable.ClearID");
}
void UIMerchTableSeam::Register(std::function<void(int32_t)> clearID) { Slot<MerchSlot>().clearID = std::move(clearID); }

}  // namespace tuvex
