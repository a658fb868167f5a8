#pragma once
// One computer-run rival federation as the News screen and the hiring lists see it: which
// characters of the catalogue it employs, its eight title holders and the items its headlines
// report. Only the holders are stored; the rest is dealt again in memory.
#include <set>

#include "data/session/ActivityWrestler.h"

namespace tuvex {

struct OtherFed {
  // By champion index: WORLD, the two TAG members, CRUISERWEIGHT, CONTINENTAL, LADIES and the two
  // TAGLADIES members.
  ActivityWrestler::Champions champs{};
  ActivityWrestler mic;
  ActivityWrestler skit;
  // Card id of one of its wrestlers on sale in the player's daily shop, 0 when none.
  int32_t shop = 0;
  // Tag-team and blood-feud flavour cards of the couple and feud headlines, 0 until one is drawn.
  int32_t couple = 0;
  int32_t manager = 0;
  int32_t feud = 0;
  int32_t micLabel = 0;
  int32_t skitLabel = 0;
  std::string managerLabel;
  std::set<int32_t> charNumbers;
};

}  // namespace tuvex
