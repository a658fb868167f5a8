/*
 * Defines the collection screen's hooks and the one checked way into the card selection.
 * OpenCardSelect looks for a registered answer first and either reports the cards one by one or
 * passes the whole list on.
 */
#include "data/seams/UICardsSeam.h"

#include "platform/core/Log.h"

namespace tuvex {

Seam<void(const std::vector<std::shared_ptr<BaseCard>>&)> UICardsSeam::openCardSelect{
    "UICards.OpenCardSelect", "called before the collection screen registered it: the cards are not shown"};

Seam<void(UISelector&)> UICardsSeam::openPickerSelect{
    "UICards.OpenCardSelect(picker)", "called before the collection screen registered it: no picker opens"};

// The closing false is the answer given until the screen registers, so an early caller treats the
// button as hidden.
Seam<bool()> UICardsSeam::isFactionButtonShown{
    "UICards.factionButton", "asked before the collection screen registered it: not shown", false};

Seam<void()> UICardsSeam::showFactionButton{
    "UICards.factionButton", "set before the collection screen registered it: the card view's buttons stay as they are"};

Seam<void()> UICardsSeam::openCardRegular{"UICards.OpenCardRegular",
                                          "called before the collection screen registered it: not opened"};

// Without a registered screen, a list of two cards and a null writes two log lines, and an empty
// list writes none.
void UICardsSeam::OpenCardSelect(const std::vector<std::shared_ptr<BaseCard>>& cards) {
  // Each skipped showing is logged with its cards: they were given, the player just does not see them.
  if (!openCardSelect.IsRegistered()) {
    // Null entries are passed over because the log line reads the card's id.
    for (const auto& card : cards)
      if (card)
        platform::Log("UICards.OpenCardSelect is not registered; card {} was given without showing it", card->id);
    return;
  }
  openCardSelect.Call(cards);
}

}  // namespace tuvex
