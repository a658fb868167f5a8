#pragma once
// The wrestler card's tests: the collection screen on the cards' catalogue (Vance, character 5,
// in four versions 100, 250, 350, 450; Seven Storm 7 and Bravo Kid 8 in one), opened from the
// calendar or the shop, with the centred cell as a wrestler front and a wrestler back built
// beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cards/CardViewBackWrestler.h"
#include "cards/UISkin.h"
#include "cards/WrestlerCardView.h"
#include "cards_fixture.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIFactory.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex::test {

class WrestlerCardTest : public CardsTest {
 protected:
  void OpenFromCalendar() {
    controller->Open(ScreenType::MainCalendar);
    controller->Open(ScreenType::CardView);
    cards->OpenCardRegular();
    Frames(2);
  }
  void OpenFromTheShop() {
    OpenFromShop();
    cards->OpenCardRegular();
    Frames(2);
  }
  // The front of the character's listed cell, centred first (the store is left alone).
  WrestlerCardView* Front(int32_t character = 5) {
    const auto listed = std::find_if(cards->myViewCards.begin(), cards->myViewCards.end(), [&](const auto& c) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
      return (w && w->characterNumber == character) || (c && c->icon == character);
    });
    if (listed == cards->myViewCards.end()) return nullptr;
    cards->scroller->JumpToDataIndex(static_cast<int>(listed - cards->myViewCards.begin()), 0.5f, 0.5f, false);
    Frames(2);
    return dynamic_cast<WrestlerCardView*>(cards->currentCard.Get());
  }
  // A wrestler back under the collection screen, filled with the card.
  CardViewBackWrestler* Back(const std::shared_ptr<WrestlerBaseCard>& card) {
    // Built hidden and copied, as a card builds its back.
    platform::GameObject* hidden = platform::UIFactory::Rect("Hidden", cards->GetGameObject(), {0, 0})->GetGameObject();
    hidden->SetActive(false);
    platform::GameObject* prefab = CardViewBackWrestler::Template(hidden);
    platform::GameObject* copy = platform::Instantiate(prefab, cards->GetGameObject());
    copy->SetActive(true);
    auto* back = copy->GetComponent<CardViewBackWrestler>();
    back->UpdateBackInfo(card);
    return back;
  }
  std::string PopUpText() const { return popUp->GetGameObject()->ActiveSelf() ? popUp->message->Text() : ""; }
  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  // The colour of tab i's image.
  static platform::Color TabColour(const WrestlerCardView& view, int i) {
    platform::GameObject* tab = view.tabs[static_cast<std::size_t>(i)]->GetGameObject();
    return tab->GetChild(0)->GetComponent<platform::UIImage>()->GetColor();
  }
  static bool TabShown(const WrestlerCardView& view, int i) {
    return view.tabs[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf();
  }
};

}  // namespace tuvex::test
