/*
 * Picks the sprite by whether the player runs the second federation, each time the component is
 * enabled; with no player it falls back to `origin`.
 */
#include "booking/FedShowIcon.h"

#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

void FedShowIcon::Adjust(platform::UIImage* target) const {
  if (!target) return;
  const PlayerController* player = UIController::Player();
  target->SetSprite(player && player->IsSecondFed() ? second : origin);
}

void FedShowIcon::OnEnable() {
  // An image set beforehand is kept.
  if (!image.Get() && GetGameObject())
    image = platform::Ref<platform::UIImage>(GetGameObject()->GetComponent<platform::UIImage>());
  Adjust(image.Get());
}

}  // namespace tuvex
