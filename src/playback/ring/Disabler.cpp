/*
 * Moves its object to the "Versus" piece on every enabling and hides it through a named delayed
 * call.
 */
#include "playback/ring/Disabler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void Disabler::Awake() { platform::OperationTable::Register<Disabler>(HIDE_CALL, &Disabler::Hide); }

void Disabler::OnEnable() {
  if (platform::GameObject* versus = platform::FindActive("Versus"))
    platform::Transform::Of(GetGameObject())->SetPosition(platform::Transform::Of(versus)->Position());
  // A call left from an earlier showing would hide this one too soon.
  CancelCall(HIDE_CALL);
  CallLater(HIDE_CALL, LIFE);
}

void Disabler::Hide() { GetGameObject()->SetActive(false); }

}  // namespace tuvex
