#pragma once
// One line of the trading lists: a wrestler's number, headshot and name, and his offer button
// with its price bar, or, for a rival champion, his belt. The ship-out list's lines carry a
// switch between the gimmick versions the player owns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/core/Color.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UIRLine : public platform::UIRecyclingCell {
 public:
  // Tall enough for a 120-unit offer button at phone size.
  static constexpr float HEIGHT = 130;
  static constexpr platform::Color gray{0.75f, 0.75f, 0.75f, 1};
  static constexpr platform::Color dgray{0.5f, 0.5f, 0.5f, 1};

  UIRLine() = default;
  UIRLine(const UIRLine&) = default;

  // The line template under parent; the ship-out list's has the gimmick switch.
  static UIRLine* Build(platform::GameObject* parent, bool withSkin);

  platform::Ref<platform::UILabel> number, cardname, offer;
  platform::Ref<platform::UIImage> headshot, interest, button;
  platform::Ref<platform::UIButton> action;
  platform::Ref<platform::GameObject> skin;
  int32_t Id = 0;
  int32_t index = 0;
  int32_t barID = 0;
  std::function<void(int32_t)> OnHired;
  std::function<void(int32_t)> OnSwitch;

  void Fill(int32_t index, const WrestlerBaseCard& card, int32_t barID, bool isFailed);
  // The action button: an offer, or the champion's refusal.
  void Hire();
  // Shows the next owned gimmick version of the character.
  void SwitchGimmick();
  // The newer draft, and the player owns more than one version of the character.
  bool IsGimmick() const;

  std::string TypeName() const override { return "UIRLine"; }

 protected:
  // A list's copy of the template carries no click handlers: each line wires its own.
  void Awake() override;

 private:
  int32_t character_ = 0;
};

}  // namespace tuvex
