/*
 * Checks the game year each time the button is shown and swaps its picture once 1989 is past.
 */
#include "shell/widgets/ButtonTheme.h"

#include "data/seams/IPlayerController.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

void ButtonTheme::OnEnable() {
  if (IPlayerController::Instance().YearCurrent() <= LAST_EIGHTIES_YEAR) return;
  if (auto* image = GetGameObject()->GetComponent<platform::UIImage>()) image->SetSprite(w90s);
}

}  // namespace tuvex
