#pragma once
// What the shell asks of a card view (CardView, the front and back of one card), which sits above
// it: turning the enlarged shop card back to its front. The card views register the answer when
// they start; until then the call is logged once and skipped, as no card can be turned yet.
#include "data/seams/Seam.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class CardViewSeam {
 public:
  // CardView::Back of the card view on that object: turns the card to its front.
  static Seam<void(platform::GameObject*)> back;
};

}  // namespace tuvex
