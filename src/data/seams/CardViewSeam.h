#pragma once
// What the shell asks of a card view (CardView, the front and back of one card), which sits above
// it: turning the enlarged shop card back to its front, and a card's front placed under another
// screen's object (the overview's feud cards). The card views register the answers when they
// start; until then each call is logged once and skipped, as no card can be turned or placed yet.
#include <memory>

#include "data/cards/BaseCard.h"
#include "data/seams/Seam.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class CardViewSeam {
 public:
  // CardView::Back of the card view on that object: turns the card to its front.
  static Seam<void(platform::GameObject*)> back;
  // A copy of the front of the card's kind under parent, showing the card (SelectCard, then
  // AdjustCard with no list) with its name label emptied; null when nothing was placed.
  static Seam<platform::GameObject*(const std::shared_ptr<BaseCard>&, platform::GameObject*)> place;
};

}  // namespace tuvex
