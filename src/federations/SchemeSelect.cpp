/*
 * Runs the colour-scheme choice on top of ChoiceCarousel: it paints the cards when the screen
 * opens, applies the selected scheme, and picks the next screen on confirmation. The card index
 * doubles as the scheme number throughout.
 */
#include "federations/SchemeSelect.h"

#include "data/session/GameEvents.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/UIController.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

void SchemeSelect::OnEnable() {
  ChoiceCarousel::OnEnable();
  const int fed = UIFedImage::ConfiguredFederation();
  for (std::size_t c = 0; c < viewCards.size(); ++c) {
    platform::RectTransform* card = viewCards[c].Get();
    if (!card) continue;
    if (auto* logo = card->GetGameObject()->GetComponentInChildren<UIFedImage>(true))
      logo->Init(fed, static_cast<int>(c));
  }
}

void SchemeSelect::Verify() {
  PlayerController* player = UIController::Player();
  if (player && selectedIndex >= 0 && selectedIndex < SCHEMES) {
    // The scheme is set before the event fires, so listeners that read it from the player get the
    // new one.
    player->SetColorScheme(selectedIndex);
    GameEvents::Instance().schemeChanged.Invoke();
  } else {
    platform::Log("SchemeSelect.Verify: card {} is no scheme; the scheme stays", selectedIndex);
  }
  // Runs for a rejected index too, after the log line.
  ChoiceCarousel::Verify();
}

void SchemeSelect::Buy() {
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (player && screens) {
    // -1 means that no commissioner has been chosen yet.
    if (player->Commissioner() != -1) {
      if (HUDController* hud = HUDController::Instance()) {
        hud->Close();
        hud->Enable();
      }
      screens->Open(ScreenType::Fed);
    } else {
      screens->Open(ScreenType::CommishSelect);
    }
  }
  // Reached on all paths, also when the player or the screen controller is missing.
  Refuse();
}

}  // namespace tuvex
