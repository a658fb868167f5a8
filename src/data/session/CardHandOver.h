#pragma once
// What a wrestler's card hands to the screens it opens: the wrestler whose statistics or last
// segments are shown, the faction the factions browser opens on, and the backstage tab and
// wrestler picked for training or healing. The card writes it before it opens the screen; each
// screen reads it as it is shown, so no screen of the card's tier reaches into a screen above it.
#include <cstdint>
#include <string>

namespace tuvex {

class CardHandOver {
 public:
  static CardHandOver& Instance();

  // UISingle::id: the wrestler of the statistics screen (StatSingle).
  int32_t statSingle = 0;
  // UIResultSingle::id: the wrestler of the last-segments screen (ShowResultsSingle).
  int32_t resultSingle = 0;
  // UIFactions::currentFaction: the catalogue faction the browser opens on, from 0.
  int32_t currentFaction = 0;
  // The Factions screen opens on the browser rather than the stables (a card's faction button).
  bool openFactions = false;
  // UIStats: the statistics screen opens on the tag teams' records instead of its menu (a tag
  // team's or blood feud's back asks for them); cleared as the screen takes it.
  bool statsTagTeams = false;
  // The backstage tab ("Training" or "Injured") and the wrestler its shop selects
  // (SwitchToSelected); an empty tab leaves the backstage screen as it was.
  std::string backstageTab;
  int32_t backstageWrestler = 0;
};

}  // namespace tuvex
