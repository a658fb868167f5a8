#pragma once
// The factions' drawn art that the feud fronts and the factions browser share: per faction
// (counted from 1) a background picture key and the member portraits, each named by the member's
// card id. The factions browser authors it: it registers how the table is made from the
// catalogue, and the table is made at the first lookup that finds it empty. Until then, or while
// the catalogue has no factions, a front asking is told so once in the log and draws that side
// bare.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tuvex {

class FactionArt {
 public:
  struct Faction {
    std::string background;
    // Portrait names: the card id of each member, as text.
    std::vector<std::string> members;
  };

  static FactionArt& Instance();

  std::vector<Faction> factions;
  // Makes the table from the catalogue; set by the factions browser as it registers.
  std::function<std::vector<Faction>()> author;

  // Faction `number` (1..count), or none (logged once) when it is outside the list. An empty
  // table is authored first, so that a catalogue loaded after start-up is drawn too.
  const Faction* Find(int32_t number);
  // A portrait's card id, or none when its name is not a whole number.
  static std::optional<int32_t> MemberId(const std::string& portrait);
};

}  // namespace tuvex
