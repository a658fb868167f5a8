#pragma once
// The front of an X-factor card: a crowd or a weapons wall behind the card's bolt, one of them
// tinted with the card's own colour, and a help button on owned cards (not on the shop) that
// explains what a match or a side X-factor does.
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class CardViewXFactor : public CardView {
 public:
  CardViewXFactor() = default;
  CardViewXFactor(const CardViewXFactor&) = default;

  std::string crowd;
  std::string weapon;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::UIImage> front;
  platform::Ref<platform::GameObject> help;

  // A hidden X-factor front template under parent, turning over to backs.
  static CardViewXFactor* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);
  // The card's colour: "#" and its colour field read as an HTML colour; none when it does not parse.
  static std::optional<platform::Color> CardColor(const std::string& color);

  void AdjustCard(const CardList* myCards) override;
  // Opens the message pop-up with the explanation of the card's X-factor type.
  void OpenInfo();

  std::string TypeName() const override { return "CardViewXFactor"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
