/*
 * Hooks the row's button to OpenCard, which reads the id at the click, so a refilled row opens its
 * present card.
 */
#include "roster/FactionMember.h"

#include "roster/UIFactions.h"

namespace tuvex {

void FactionMember::Awake() {
  platform::Ref<FactionMember> self(this);
  if (platform::UIButton* button = wrestler.Get())
    button->onClick.Add([self] {
      if (FactionMember* cell = self.Get()) cell->OpenCard();
    });
}

void FactionMember::OpenCard() { UIFactions::OpenCardView(id); }

}  // namespace tuvex
