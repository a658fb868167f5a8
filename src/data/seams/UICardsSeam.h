#pragma once
// What the shell asks of the collection screen (UICards, the component of the CardView screen),
// which sits above it: the card selection that shows the cards a message pop-up has just given,
// and the picking mode for one card picker's slot. The collection screen registers its answers
// when it starts; until then the gifted cards are only logged (they are in the collection
// already; only their showing is skipped), and a picker's slot opens nothing. Whether one of its
// cards is turned to its back is data/session/ScreenState.h.
#include <memory>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/seams/Seam.h"

namespace tuvex {

class UISelector;

class UICardsSeam {
 public:
  // UICards::OpenCardSelect with the pop-up's card list: shows those cards in the collection
  // screen's card-select mode.
  static void OpenCardSelect(const std::vector<std::shared_ptr<BaseCard>>& cards);

  // UICards::OpenCardRegular: the collection screen in its plain browsing mode (the calendar's
  // button to the collection).
  static Seam<void()> openCardRegular;
  static Seam<void(const std::vector<std::shared_ptr<BaseCard>>&)> openCardSelect;
  // UICards::OpenCardSelect with a picker: the collection screen's picking mode for that slot.
  static Seam<void(UISelector&)> openPickerSelect;
  // The card view's factionButton: whether it is shown (a card turned from the factions screen),
  // and, on the way back to the card view, the buttons of that road put back (backButton hidden,
  // factionButton shown, factionsButton hidden).
  static Seam<bool()> isFactionButtonShown;
  static Seam<void()> showFactionButton;
};

}  // namespace tuvex
