/*
 * Switches between the four shop tabs and keeps the purse captions in step with the player.
 * ShowTab turns on one panel and locks its button, and Update runs ShowPurse, which rewrites a
 * caption when its amount has changed.
 */
#include "shops/UIShopScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/format/Format.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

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
  if (tab == Tab::Showcase) return showcase.Get();
  if (tab == Tab::XFactor) return xfactor.Get();
  return daily.Get();
}

void UIShopScreen::OnEnable() {
  // tab keeps its value while the screen is hidden, so it reopens on the same tab.
  ShowTab(tab);
  // Forgetting the shown amounts makes the next ShowPurse write all three captions afresh, a zero
  // included.
  shownCash_ = shownTokens_ = shownGimmicks_ = -1;
  ShowPurse();
}

void UIShopScreen::Update() { ShowPurse(); }

void UIShopScreen::ShowPurse() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  const auto show = [](platform::UILabel* label, int64_t value, int64_t& shown) {
    if (!label || value == shown) return;
    shown = value;
    label->SetText(platform::Format::Number(value, "N0"));
  };
  show(cashLabel.Get(), player->Cash(), shownCash_);
  show(tokenLabel.Get(), player->Tokens(), shownTokens_);
  show(gimmickLabel.Get(), player->Gimmicks(), shownGimmicks_);
}

}  // namespace tuvex
