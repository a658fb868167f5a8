/*
 * Runs the choice of game mode, commissioner or federation on one card carousel, with menuType
 * deciding what the cards stand for. ShownCount limits both the cards switched on and the index
 * Buy accepts, so a hidden card cannot be chosen. The federation and commissioner steps also serve
 * the second brand while IsSecondSetUp holds; CardFederation then maps cards to rivals instead of
 * taking the card number directly.
 */
#include "federations/UIFCSelect.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/UIController.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

constexpr int MODES = 2;

void OpenScreen(ScreenType type) {
  if (UIController* screens = UIController::Instance()) screens->Open(type);
}

}  // namespace

bool UIFCSelect::IsSecondSetUp() {
  const PlayerController* player = UIController::Player();
  return player && player->IsSecondActive() && player->SFed() && !player->SFed()->init;
}

// The smaller of the number of choices and the card objects on screen, so neither is indexed past
// its end: 5 entries on 4 cards give 4.
int UIFCSelect::TableSize() const {
  const DataLoader& loader = DataLoader::Instance();
  switch (menuType) {
    case SetupMenuType::FEDERATIONS:
      return std::min(static_cast<int>(loader.federations.size()), static_cast<int>(viewCards.size()));
    case SetupMenuType::COMMISIONERS:
      return std::min(static_cast<int>(loader.commisioners.size()), static_cast<int>(viewCards.size()));
    case SetupMenuType::MODE: return std::min(MODES, static_cast<int>(viewCards.size()));
  }
  return 0;
}

// Rival positions are asked for from 1, so card 0 takes position 1. The result is -1 for other
// menus and for a card without a rival. The player needs no null test after IsSecondSetUp, which
// is false without one.
int UIFCSelect::CardFederation(int card) const {
  if (menuType != SetupMenuType::FEDERATIONS) return -1;
  if (!IsSecondSetUp()) return card;
  const PlayerController* player = UIController::Player();
  return PlayerController::RivalFederation(player->Federation(), card + 1).value_or(-1);
}

int UIFCSelect::ShownCount() const {
  int shown = TableSize();
  if (menuType == SetupMenuType::FEDERATIONS && IsSecondSetUp()) shown = std::min(shown, 3);
  return shown;
}

void UIFCSelect::Start() {
  if (menuType != SetupMenuType::FEDERATIONS) return;
  for (std::size_t i = 0; i < viewCards.size(); ++i) {
    platform::RectTransform* card = viewCards[i].Get();
    if (!card) continue;
    if (auto* logo = card->GetGameObject()->GetComponentInChildren<UIFedImage>(true))
      logo->Init(CardFederation(static_cast<int>(i)));
  }
}

// Logos are set again at each opening, because IsSecondSetUp may have changed since and with it
// the federation behind a card.
void UIFCSelect::OnEnable() {
  ChoiceCarousel::OnEnable();
  const int shown = ShownCount();
  for (std::size_t i = 0; i < viewCards.size(); ++i) {
    platform::RectTransform* card = viewCards[i].Get();
    if (!card) continue;
    const bool on = static_cast<int>(i) < shown;
    card->GetGameObject()->SetActive(on);
    if (!on || menuType != SetupMenuType::FEDERATIONS) continue;
    if (auto* logo = card->GetGameObject()->GetComponentInChildren<UIFedImage>(true))
      logo->Init(CardFederation(static_cast<int>(i)));
  }
}

void UIFCSelect::OnSelectionChanged(int card) {
  if (menuType != SetupMenuType::FEDERATIONS) return;
  if (!platform::KeyValueStore::Instance().GetBool("Audio", true)) return;
  // Clips are indexed by federation, not by card; the -1 of a card without a rival is stopped by
  // the range test below.
  const int fed = CardFederation(card);
  platform::AudioSource* source = audioSource.Get();
  if (!source || fed < 0 || fed >= static_cast<int>(audioClips.size())) return;
  if (const auto& clip = audioClips[static_cast<std::size_t>(fed)]) source->PlayOneShot(clip);
}

void UIFCSelect::Buy() {
  const int shown = ShownCount();
  if (selectedIndex < 0 || selectedIndex >= shown) {
    platform::Log("UIFCSelect.Buy: card {} is not among the {} choices; nothing chosen", selectedIndex, shown);
    Refuse();
    return;
  }
  switch (menuType) {
    case SetupMenuType::MODE: BuyMode(); break;
    case SetupMenuType::COMMISIONERS: BuyCommissioner(); break;
    case SetupMenuType::FEDERATIONS: BuyFederation(); break;
  }
  // Reached after valid choices as well, including those where a Buy step returned early.
  Refuse();
}

void UIFCSelect::BuyMode() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // The card index is cast straight to the enum, so the cards must stand in the order of the
  // GameMode values from 0.
  player->SetGameMode(static_cast<GameMode>(selectedIndex));
  GameController::InitRoot();
  player->ResetMyStables();
  // A player who has reached the calendar before starts over with a draft of the collection.
  const bool started = platform::KeyValueStore::Instance().GetBool("IsGameStarted", false);
  OpenScreen(started ? ScreenType::Draft : ScreenType::ChampSelect);
}

void UIFCSelect::BuyCommissioner() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // The tutorial is tested first, so while it runs the second brand's branch is not reached.
  if (TutorialState::IsRunning()) {
    player->SetCommissioner(selectedIndex);
    GameController::InitRoot();
    player->LoadChampions();
    if (HUDController* hud = HUDController::Instance()) {
      hud->Close();
      hud->Enable();
    }
    OpenScreen(ScreenType::MainCalendar);
    return;
  }
  if (IsSecondSetUp()) {
    player->CleanFed();
    player->SetCommissioner(selectedIndex);
    // Leads to the roster that UIDraft builds, where the new brand gets its wrestlers.
    OpenScreen(ScreenType::FedsRoster);
    return;
  }
  player->SetCommissioner(selectedIndex);
  OpenScreen(ScreenType::Modes);
}

void UIFCSelect::BuyFederation() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  if (IsSecondSetUp()) {
    const int fed = CardFederation(selectedIndex);
    const auto position = PlayerController::RivalPosition(player->Federation(), fed);
    // Without a position nothing has been written yet, so the return leaves the brand as it was
    // and no screen opens.
    if (!position) {
      platform::Log("UIFCSelect: federation {} is no rival of federation {}; no second brand chosen", fed,
                    player->Federation());
      return;
    }
    player->SetSecondFederation(fed);
    player->SFed()->activity = *position;
  } else {
    player->SetFederation(selectedIndex);
  }
  OpenScreen(ScreenType::SchemeSelect);
}

}  // namespace tuvex
