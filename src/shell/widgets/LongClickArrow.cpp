/*
 * Repeats its handlers during a hold by switching the required time from the first delay to the
 * shorter one after a firing.
 */
#include "shell/widgets/LongClickArrow.h"

#include "platform/widgets/UISelectable.h"

namespace tuvex {

void LongClickArrow::Press() {
  requiredHoldTime = FIRST_REPEAT;
  // Read before the button is disabled below, since afterwards it would be false.
  pointerDown = ButtonInteractable();
  pointerDownTimer = 0;
  if (platform::UISelectable* button = Button()) button->SetInteractable(false);
}

void LongClickArrow::Release() {
  pointerDown = false;
  if (platform::UISelectable* button = Button()) button->SetInteractable(true);
}

void LongClickArrow::Held() {
  if (pointerDownTimer < requiredHoldTime) return;
  onLongClick.Invoke();
  // Time past the mark is dropped: with frames of 0.1 s, repeats come every 0.2 s.
  pointerDownTimer = 0;
  requiredHoldTime = NEXT_REPEAT;
}

}  // namespace tuvex
