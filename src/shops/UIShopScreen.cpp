#include "shops/UIShopScreen.h"

#include "platform/engine/GameObject.h"

namespace tuvex {

void UIShopScreen::ShowTab(Tab which) {
  tab = which;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const bool on = static_cast<int32_t>(i) == static_cast<int32_t>(which);
    if (platform::GameObject* panel = panels[i].Get()) panel->SetActive(on);
    // The tab on screen is the one that cannot be pressed again.
    if (platform::UIButton* button = tabs[i].Get()) button->SetInteractable(!on);
  }
}

Shop* UIShopScreen::CurrentShop() const {
  if (tab == Tab::Exclusive) return exclusive.Get();
  return daily.Get();
}

void UIShopScreen::OnEnable() { ShowTab(tab); }

}  // namespace tuvex
