/*
 * Drives a fill image from the hold timer. Press records the starting fill, Held redraws it, and
 * Release compares the timer with the required time before zeroing it, which tells a short hold
 * from a finished one.
 */
#include "shell/widgets/LongClickButton.h"

#include "platform/widgets/UIImage.h"
#include "shell/UIController.h"

namespace tuvex {

void LongClickButton::Press() {
  pointerDown = true;
  const platform::UIImage* fill = fillImage.Get();
  side = fill ? fill->FillAmount() : 0;
}

void LongClickButton::Release() {
  pointerDown = false;
  if (pointerDownTimer < requiredHoldTime) {
    if (platform::UIImage* fill = fillImage.Get()) fill->SetFillAmount(side);
  }
  pointerDownTimer = 0;
}

bool LongClickButton::SkipFrame() const {
  const UIController* controller = UIController::Instance();
  return controller && controller->IsPreviousChampSelect();
}

void LongClickButton::Held() {
  const float progress = requiredHoldTime > 0 ? pointerDownTimer / requiredHoldTime : 1;
  // A quarter of the way, a fill that began empty shows 0.25 and one that began above zero shows
  // 0.75.
  if (platform::UIImage* fill = fillImage.Get()) fill->SetFillAmount(side > 0 ? 1 - progress : progress);
  if (pointerDownTimer >= requiredHoldTime) {
    onLongClick.Invoke();
    // Stops Update from firing again; the timer stays, so Release leaves the finished fill alone.
    pointerDown = false;
  }
}

}  // namespace tuvex
