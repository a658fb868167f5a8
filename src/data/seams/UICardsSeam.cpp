#include "data/seams/UICardsSeam.h"

#include "platform/core/Log.h"

namespace tuvex {

Seam<bool()> UICardsSeam::isFlip{"UICards.isFlip", "asked before the collection screen registered it: no card turned"};
Seam<void(const std::vector<std::shared_ptr<BaseCard>>&)> UICardsSeam::openCardSelect{
    "UICards.OpenCardSelect", "called before the collection screen registered it: the cards are not shown"};

Seam<void()> UICardsSeam::openCardRegular{"UICards.OpenCardRegular",
                                           "called before the collection screen registered it: not opened"};

void UICardsSeam::OpenCardRegular() { openCardRegular.Call(); }

bool UICardsSeam::IsFlip() { return isFlip.Ask(false); }

void UICardsSeam::OpenCardSelect(const std::vector<std::shared_ptr<BaseCard>>& cards) {
  // Each skipped showing is logged with its cards: they were given, the player just does not see them.
  if (!openCardSelect.IsRegistered()) {
    for (const auto& card : cards)
      if (card)
        platform::Log("UICards.OpenCardSelect is not registered; card {} was given without showing it", card->id);
    return;
  }
  openCardSelect.Call(cards);
}

}  // namespace tuvex
