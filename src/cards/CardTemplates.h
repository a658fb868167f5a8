#pragma once
// The card templates the collection copies: a plain front for each card kind (a 5 : 7 card with
// a rarity-coloured rim, the picture in its upper two thirds, the name on a band, the kind as a
// small label and a price or upgrade line) and a plain back (the card's text and numbers on the
// frame's colour). Every front keeps its flip face as the second-to-last child; the back
// container sits in the face turned half a turn, so a turned card reads the right way round.
#include <functional>
#include <string>
#include <vector>

#include "cards/CardBackType.h"
#include "cards/CardView.h"
#include "data/cards/BaseCard.h"
#include "platform/core/Color.h"

namespace tuvex {

class CardTemplates {
 public:
  static constexpr float WIDTH = 440;
  static constexpr float HEIGHT = 616;

  // A hidden front template for the kind under parent, building backs from backs.
  static CardView* Front(platform::GameObject* parent, CardType kind, const std::vector<CardBackType>& backs);
  // The same with the view component that make adds to the card's root (a kind's own front).
  static CardView* Front(platform::GameObject* parent, CardType kind, const std::vector<CardBackType>& backs,
                         const std::function<CardView*(platform::GameObject*)>& make);
  // A hidden template of the plain back under parent.
  static platform::GameObject* PlainBack(platform::GameObject* parent);
  // What a kind is called on a card ("Wrestler", "Mic Spot").
  static std::string KindName(CardType kind);
  // The rim colour of a card's rarity.
  static platform::Color RimColor(const BaseCard& card);
};

}  // namespace tuvex
