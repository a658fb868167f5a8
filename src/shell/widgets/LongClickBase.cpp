/*
 * Gates pointer events and runs the frame timer for the hold buttons: once a derived Press sets
 * pointerDown, Update adds frame time and calls Held until pointerDown is cleared.
 */
#include "shell/widgets/LongClickBase.h"

#include "data/session/TutorialState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISelectable.h"

namespace tuvex {

void LongClickBase::OnPointerDown(platform::PointerEventData&) {
  if (TutorialState::IsRunning()) return;
  Press();
}

void LongClickBase::OnPointerUp(platform::PointerEventData&) {
  if (TutorialState::IsRunning()) return;
  Release();
}

void LongClickBase::Update() {
  // A skipped frame keeps the time gathered so far, so the hold resumes where it stood.
  if (!pointerDown || TutorialState::IsRunning() || SkipFrame()) return;
  pointerDownTimer += static_cast<float>(platform::DeltaTime());
  Held();
}

platform::UISelectable* LongClickBase::Button() const {
  return GetGameObject()->GetComponent<platform::UISelectable>();
}

bool LongClickBase::ButtonInteractable() const {
  const platform::UISelectable* button = Button();
  // No button counts as not interactable, so a Press that relies on this starts no hold.
  return button && button->Interactable();
}

}  // namespace tuvex
