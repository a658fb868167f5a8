/*
 * Switches between the Backstage tabs and refills the chosen one each time it is shown. OnEnable
 * takes the tab and wrestler left in CardHandOver, or returns to the last tab, and listens for
 * collection changes until OnDisable.
 */
#include "shops/UIBackstage.h"

#include "data/session/CardHandOver.h"
#include "data/session/GameEvents.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

void UIBackstage::ShowTab(Tab which) {
  tab = which;
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (platform::GameObject* panel = panels[i].Get()) panel->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(which));
  switch (which) {
    case Tab::Services:
      if (UIShopWrestlers* shop = services.Get()) shop->PopulateHardcore();
      break;
    case Tab::Training:
      if (UIShopTrain* shop = training.Get()) shop->PopulateTrain();
      break;
    case Tab::Injured:
      if (UIShopInjured* shop = injured.Get()) shop->PopulateInjury();
      break;
    case Tab::Finishers:
      if (UIFinishers* list = finishers.Get()) list->PopulateList();
      break;
  }
}

void UIBackstage::OnEnable() {
  // The flag keeps a repeated enable from adding a second handler.
  if (!listening_) {
    platform::Ref<UIBackstage> self(this);
    // A card given or lost elsewhere may be the one in the middle: price it again.
    collectionToken_ = GameEvents::Instance().collectionChanged.Add([self] {
      if (UIBackstage* screen = self.Get())
        if (UIShopTrain* shop = screen->training.Get()) shop->ResetCurrentCard();
    });
    listening_ = true;
  }
  CardHandOver& handOver = CardHandOver::Instance();
  const std::string wanted = handOver.backstageTab;
  // Cleared once read, so the next opening without a request returns to the last tab.
  handOver.backstageTab.clear();
  if (wanted == "Training") {
    ShowTab(Tab::Training);
    // Must follow ShowTab, which fills the list that the wrestler is looked up in.
    if (UIShopTrain* shop = training.Get()) shop->SwitchToSelected(handOver.backstageWrestler);
  } else if (wanted == "Injured") {
    ShowTab(Tab::Injured);
    if (UIShopInjured* shop = injured.Get()) shop->SwitchToSelected(handOver.backstageWrestler);
  } else {
    ShowTab(tab);
  }
}

void UIBackstage::OnDisable() {
  // The token is valid only while listening_ is set.
  if (listening_) GameEvents::Instance().collectionChanged.Remove(collectionToken_);
  listening_ = false;
}

}  // namespace tuvex
