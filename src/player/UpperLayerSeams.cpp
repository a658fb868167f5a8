#include "player/UpperLayerSeams.h"

#include <set>
#include <string>

#include "platform/Log.h"

namespace tuvex {
namespace {

void WarnOnce(std::string_view call) {
  static std::set<std::string, std::less<>> warned;
  if (warned.emplace(call).second)
    platform::Log("{} called before its screen registered it: skipped for now", call);
}

template <class F>
F& Slot() {
  static F slot;
  return slot;
}

struct TutorialSlot {
  std::function<bool()> isTutorial;
};
struct HudSlot {
  std::function<void()> hudUpdate;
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
};
struct MerchSlot {
  std::function<void(int32_t)> clearID;
};

}  // namespace

bool UITutorialSeam::IsTutorial() {
  if (auto& f = Slot<TutorialSlot>().isTutorial) return f();
  WarnOnce("UITutorial.isTutorial");
  return false;
}
void UITutorialSeam::Register(std::function<bool()> isTutorial) { Slot<TutorialSlot>().isTutorial = std::move(isTutorial); }

void HUDControllerSeam::HUDUpdate() {
  if (auto& f = Slot<HudSlot>().hudUpdate) return f();
  WarnOnce("HUDController.HUDUpdate");
}
void HUDControllerSeam::Register(std::function<void()> hudUpdate) { Slot<HudSlot>().hudUpdate = std::move(hudUpdate); }

void GameControllerSeam::UpdateCurrency() {
  if (auto& f = Slot<GameSlot>().updateCurrency) return f();
  WarnOnce("GameController.UpdateCurrency");
}
platform::Vector3 GameControllerSeam::GetActiveCashPosition() {
  if (auto& f = Slot<GameSlot>().cashPosition) return f();
  WarnOnce("GameController.GetActiveCashPosition");
  return platform::Vector3::Zero();
}
void GameControllerSeam::Register(std::function<void()> updateCurrency, std::function<platform::Vector3()> cashPosition) {
  Slot<GameSlot>() = GameSlot{std::move(updateCurrency), std::move(cashPosition)};
}

bool UIControllerCashSeam::AnimateCash(const CashChange& change) {
  if (auto& f = Slot<CashSlot>().animate) {
    f(change);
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

void UIMerchTableSeam::ClearID(int32_t characterNumber) {
  if (auto& f = Slot<MerchSlot>().clearID) return f(characterNumber);
  WarnOnce("UIMerchTable.ClearID");
}
void UIMerchTableSeam::Register(std::function<void(int32_t)> clearID) { Slot<MerchSlot>().clearID = std::move(clearID); }

}  // namespace tuvex
