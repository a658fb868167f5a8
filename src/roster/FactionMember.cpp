#include "roster/FactionMember.h"

#include "roster/UIFactions.h"

namespace tuvex {

void FactionMember::OpenCard() { UIFactions::OpenCardView(id); }

}  // namespace tuvex
