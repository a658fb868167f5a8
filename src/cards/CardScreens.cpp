/*
 * Connects the collection to the rest of the program: it registers the card art, the builders of
 * two screens, and handlers on the seams through which other code opens the collection or places a
 * card. The handlers capture nothing and look up UICards::Instance() on each call, so they can be
 * registered before the screen exists.
 */
#include "cards/CardScreens.h"

#include "cards/UICards.h"
#include "cards/UIList.h"
#include "data/seams/CardViewSeam.h"
#include "data/seams/UICardsSeam.h"
#include "platform/core/Log.h"
#include "shell/ScreenRegistry.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/CardFrontArt.h"

namespace tuvex {

namespace {

// For the calls that open the screen: a missing screen leaves a log entry naming the call. The
// faction and place handlers ask for the instance directly and stay quiet.
UICards* Cards(const char* call) {
  UICards* cards = UICards::Instance();
  if (!cards) platform::Log(std::string("CardScreens: no collection screen for ") + call + "; nothing shown");
  return cards;
}

}  // namespace

void CardScreens::Register(ScreenRegistry& screens) {
  CardArt::Register();
  CardFrontArt::Register();
  screens.Register(ScreenType::CardView, [](platform::GameObject* parent) -> Panel* { return UICards::Build(parent); });
  screens.Register(ScreenType::CheckList, [](platform::GameObject* parent) -> Panel* { return UIList::Build(parent); });
  // Answered from here rather than when the screen wakes: the screen is built hidden and first
  // wakes when one of these opens it.
  UICardsSeam::openCardRegular.Register([] {
    if (UICards* cards = Cards("the collection")) cards->OpenCardRegular();
  });
  UICardsSeam::openCardSelect.Register([](const std::vector<std::shared_ptr<BaseCard>>& gifts) {
    if (UICards* cards = Cards("the gifted cards")) cards->OpenCardSelect(gifts);
  });
  UICardsSeam::openPickerSelect.Register([](UISelector& picker) {
    if (UICards* cards = Cards("a card slot")) cards->OpenCardSelect(picker);
  });
  UICardsSeam::isFactionButtonShown.Register([] {
    const UICards* cards = UICards::Instance();
    const platform::GameObject* faction = cards ? cards->factionButton.Get() : nullptr;
    // ActiveSelf reads the button's own flag, so this can be true while a parent is hidden.
    return faction && faction->ActiveSelf();
  });
  UICardsSeam::showFactionButton.Register([] {
    UICards* cards = UICards::Instance();
    if (!cards) return;
    // The faction button replaces both the back button and the separate factions button; each is
    // checked on its own, so a missing one does not stop the others.
    if (platform::UIButton* back = cards->backButton.Get()) back->GetGameObject()->SetActive(false);
    if (platform::GameObject* faction = cards->factionButton.Get()) faction->SetActive(true);
    if (platform::GameObject* factions = cards->factionsButton.Get()) factions->SetActive(false);
  });
  CardViewSeam::back.Register([](platform::GameObject* object) {
    if (auto* view = object ? object->GetComponent<CardView>() : nullptr) view->Back();
  });
  CardViewSeam::place.Register([](const std::shared_ptr<BaseCard>& card, platform::GameObject* parent) {
    UICards* cards = UICards::Instance();
    // Callers get nullptr when there is no collection screen.
    return cards ? cards->PlaceFront(card, parent) : nullptr;
  });
}

}  // namespace tuvex
