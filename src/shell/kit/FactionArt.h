#pragma once
// The factions' drawn art that the feud fronts and the factions browser share: per faction
// (counted from 1) a background picture key and the member portraits, each named by the member's
// card id. It stays empty until the factions browser authors it; a front asking meanwhile is
// told so once in the log and draws that side bare.
#include <cstdint>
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

  // Faction `number` (1..count), or none (logged once) when it is outside the list.
  const Faction* Find(int32_t number) const;
  // A portrait's card id, or none when its name is not a whole number.
  static std::optional<int32_t> MemberId(const std::string& portrait);
};

}  // namespace tuvex
