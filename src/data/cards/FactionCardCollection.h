#pragma once
// The faction file: the catalogue's factions in file order (faction n is entry n - 1), each with
// the list of factions it feuds with.
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/BaseFaction.h"

namespace tuvex {

class FactionCardCollection {
 public:
  std::vector<BaseFaction> cardArray;
  std::vector<BaseFaction> cards;

  // Empty result (nullopt) when the file does not read or a feud list is not numbers; logged.
  static std::optional<std::vector<BaseFaction>> Load(std::string_view data,
                                                      std::string_view fileName = "factions.xml");
};

}  // namespace tuvex
