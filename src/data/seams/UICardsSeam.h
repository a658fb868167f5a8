#pragma once
// What the shell asks of the collection screen (UICards, the component of the CardView screen),
// which sits above it: whether a card is turned to its back, and the card selection that shows
// the cards a message pop-up has just given. The collection screen registers its answers when it
// starts; until then no card is turned and the gifted cards are only logged (they are in the
// collection already; only their showing is skipped).
#include <memory>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/seams/Seam.h"

namespace tuvex {

class UICardsSeam {
 public:
  // UICards::isFlip: a card of the collection screen is turned to its back.
  static bool IsFlip();
  // UICards::OpenCardSelect with the pop-up's card list: shows those cards in the collection
  // screen's card-select mode.
  static void OpenCardSelect(const std::vector<std::shared_ptr<BaseCard>>& cards);

  // UICards::OpenCardRegular: the collection screen in its plain browsing mode (the calendar's
  // button to the collection).
  static void OpenCardRegular();

  static Seam<void()> openCardRegular;
  static Seam<bool()> isFlip;
  static Seam<void(const std::vector<std::shared_ptr<BaseCard>>&)> openCardSelect;
};

}  // namespace tuvex
