#pragma once
// The healing shop: pays off an owned wrestler's injury at once, at a price per show it still
// lasts; healing one version heals every owned version of the character.
#include <cstdint>
#include <string>

#include "shops/UIShopWrestlers.h"

namespace tuvex {

class UIShopInjured : public UIShopWrestlers {
 public:
  static constexpr int32_t PRICE = 1000;
  static constexpr int32_t CHEAT_PRICE = 900;

  UIShopInjured() = default;
  UIShopInjured(const UIShopInjured&) = default;

  // The Injured tab: every owned injured wrestler.
  void PopulateInjury();
  void ShowCurrentCard(CardView* card) override;
  // Opens the confirmation of the healing; its Yes runs Heal.
  void TryToHeal();
  void Heal();

  // The cost of the priced card and its caption text for a price per show.
  static std::string CostText(int32_t price, int32_t cost);
  // How much the carousel shrinks a cell at that turn (degrees as read back, 0 to 360).
  static float ShrinkAt(float degrees);
  int32_t Cost() const;
  std::string HealQuestion() const;

  std::string TypeName() const override { return "UIShopInjured"; }

 protected:
  float TurnScale(float degrees) const override { return ShrinkAt(degrees); }
};

}  // namespace tuvex
