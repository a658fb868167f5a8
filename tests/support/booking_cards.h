#pragma once
// The cards the booking screens and the card picker are tested with: the booking catalogue with
// a few catalogue factions, and the player's own copy of one of its cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

// The booking catalogue with catalogue factions 1 to `factions`.
inline CatalogueFiles BookingCatalogueWithFactions(int factions) {
  CatalogueFiles files = BookingCatalogue();
  std::string entries;
  for (int i = 1; i <= factions; ++i)
    entries += "<card><Card>" + std::to_string(i) + "</Card><Name>Faction " + std::to_string(i) +
               "</Name><Bonus>1</Bonus><Feud></Feud><Text></Text></card>\n";
  files["factions.xml"] = DataSet(entries);
  return files;
}

// The player's copy of a catalogue card (owned on the first call).
inline std::shared_ptr<BaseCard> OwnCatalogueCard(PlayerController& player, int32_t id) {
  if (auto owned = player.GetCard(id)) return owned;
  const DataLoader& loader = DataLoader::Instance();
  std::shared_ptr<BaseCard> copy;
  if (const auto* w = loader.wrestlers.Find(id))
    copy = std::make_shared<WrestlerBaseCard>(**w);
  else if (const auto* f = loader.flavors.Find(id))
    copy = std::make_shared<FlavorBaseCard>(**f);
  else if (const auto* m = loader.matches.Find(id))
    copy = std::make_shared<MatchBaseCard>(**m);
  else if (const auto* mic = loader.micSpots.Find(id))
    copy = std::make_shared<MicSpotBaseCard>(**mic);
  else if (const auto* s = loader.skits.Find(id))
    copy = std::make_shared<SkitBaseCard>(**s);
  else if (const auto* x = loader.xfactors.Find(id))
    copy = std::make_shared<XFactorBaseCard>(**x);
  if (!copy) {
    ADD_FAILURE() << "card " << id << " is not in the booking catalogue";
    return nullptr;
  }
  player.AddCard(copy, true);
  return player.GetCard(id);
}

}  // namespace tuvex::test
