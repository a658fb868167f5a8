#include "shell/HUDController.h"

#include "data/seams/UITutorialSeam.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/format/Format.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

HUDController* instance = nullptr;

}  // namespace

HUDController* HUDController::Instance() { return instance; }

void HUDController::Awake() {
  instance = this;
  static const bool registered = [] {
    platform::OperationTable::Register<HUDController>(UPDATE_TIME, &HUDController::UpdateTime);
    return true;
  }();
  (void)registered;
}

void HUDController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void HUDController::Open() {
  if (UITutorialSeam::IsTutorial()) return;
  if (platform::GameObject* bar = hud.Get()) bar->SetActive(true);
  ShowAmounts();
  // The screen manager opens the bar at every screen change that wants it: one check is enough.
  if (!IsCallPending(UPDATE_TIME)) CallRepeating(UPDATE_TIME, 0, 1);
}

void HUDController::Close() {
  if (platform::GameObject* bar = hud.Get()) bar->SetActive(false);
  CancelCall(UPDATE_TIME);
}

bool HUDController::IsOpen() const {
  const platform::GameObject* bar = hud.Get();
  return bar && bar->ActiveSelf();
}

void HUDController::UpdateTime() {
  if (!IsOpen()) return;
  ShowAmounts();
}

void HUDController::ShowAmounts() {
  const PlayerController* player = UIController::Player();
  if (!player) return;
  if (platform::UILabel* label = cash.Get()) label->SetText("$ " + platform::Format::Number(player->VisualCash(), "N0"));
  if (platform::UILabel* label = token.Get()) label->SetText(platform::Format::Number(player->Tokens(), "N0"));
  if (platform::UILabel* label = gimmick.Get()) label->SetText(platform::Format::Number(player->Gimmicks(), "N0"));
}

}  // namespace tuvex
