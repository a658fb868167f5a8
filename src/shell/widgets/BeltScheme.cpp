/*
 * Picks a title when shown and sets its belt picture from the shared Look. The player's choice is
 * read again at each enable, while the picture stays as it is when there is no Look or no image.
 */
#include "shell/widgets/BeltScheme.h"

#include "data/seams/IPlayerController.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/widgets/UIImage.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

using TMT = Segment::TitleMatchType;

void BeltScheme::OnEnable() {
  const IPlayerController& player = IPlayerController::Instance();
  if (champ == TMT::CRUISERWEIGHT && player.ChampOneType() != TMT::NONE) {
    // The choice replaces the authored titleType for good: should the player's type go back to
    // NONE, the last chosen belt is still the one shown.
    titleType = player.ChampOneType();
  } else if (champ == TMT::TAGLADIES && player.ChampTwoType() != TMT::NONE) {
    titleType = player.ChampTwoType();
  }
  SetBelt(static_cast<int>(titleType));
}

int BeltScheme::Federation() const {
  const Look* controller = Look::Instance();
  // Without a Look the answer is federation 0.
  return controller ? controller->CurrentFederation() : 0;
}

void BeltScheme::SetBelt(int index) {
  const Look* controller = Look::Instance();
  if (!controller) {
    platform::Log("BeltScheme on {}: no screen manager to give the belts; the picture is left as it is",
                  GetGameObject()->Name());
    return;
  }
  auto* image = GetGameObject()->GetComponent<platform::UIImage>();
  if (!image) return;
  // A belt the lists lack is logged by the manager; the picture then keeps what it shows.
  if (auto belt = controller->SetBelt(static_cast<TMT>(index), Federation())) image->SetSprite(std::move(belt));
}

}  // namespace tuvex
