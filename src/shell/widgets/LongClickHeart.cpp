/*
 * Fills an image while an interactable button is held, fires the handlers at the full time and
 * then resets, so another firing needs a new press.
 */
#include "shell/widgets/LongClickHeart.h"

#include "platform/widgets/UIImage.h"

namespace tuvex {

void LongClickHeart::Reset() {
  pointerDownTimer = 0;
  pointerDown = false;
  if (platform::UIImage* fill = fillImage.Get()) fill->SetFillAmount(0);
}

void LongClickHeart::Press() { pointerDown = ButtonInteractable(); }

void LongClickHeart::Held() {
  if (pointerDownTimer >= requiredHoldTime) {
    onLongClick.Invoke();
    Reset();
  }
  // After a completed hold the timer is already zero here, so the fill ends empty.
  if (platform::UIImage* fill = fillImage.Get())
    fill->SetFillAmount(requiredHoldTime > 0 ? pointerDownTimer / requiredHoldTime : 0);
}

}  // namespace tuvex
