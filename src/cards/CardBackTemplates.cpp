/*
 * Picks the back for a card kind by passing the parent on to the Template function of the matching
 * back class. Nothing is remembered here, so a caller that wants one template per kind has to keep
 * the returned object.
 */
#include "cards/CardBackTemplates.h"

#include "cards/CardViewBackBlood.h"
#include "cards/CardViewBackFeud.h"
#include "cards/CardViewBackFlavor.h"
#include "cards/CardViewBackManager.h"
#include "cards/CardViewBackMatch.h"
#include "cards/CardViewBackMerch.h"
#include "cards/CardViewBackMicSpot.h"
#include "cards/CardViewBackSkit.h"
#include "cards/CardViewBackSponsor.h"
#include "cards/CardViewBackVenue.h"
#include "cards/XFCardViewBack.h"

namespace tuvex {

platform::GameObject* CardBackTemplates::For(CardType kind, platform::GameObject* parent) {
  switch (kind) {
    case CardType::MATCH: return CardViewBackMatch::Template(parent);
    case CardType::MIC_SPOT: return CardViewBackMicSpot::Template(parent);
    case CardType::SKIT: return CardViewBackSkit::Template(parent);
    case CardType::EVENT: return CardViewBackManager::Template(parent);
    case CardType::SPONSOR: return CardViewBackSponsor::Template(parent);
    case CardType::MERCH: return CardViewBackMerch::Template(parent);
    // Tag teams take the flavor back, while FLAVOR itself has no case and ends in the default.
    case CardType::TAG_TEAM: return CardViewBackFlavor::Template(parent);
    case CardType::FACTION_FEUD: return CardViewBackFeud::Template(parent);
    case CardType::VENUE: return CardViewBackVenue::Template(parent);
    case CardType::XFACTOR: return XFCardViewBack::Template(parent);
    case CardType::BLOOD_FEUD: return CardViewBackBlood::Template(parent);
    // WRESTLER also ends here, so callers must be ready for nullptr.
    default: return nullptr;
  }
}

}  // namespace tuvex
