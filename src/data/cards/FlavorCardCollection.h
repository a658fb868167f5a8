#pragma once
// One flavour file (teams, couples, sponsors, events, merch, feuds or blood feuds): one flavour
// card per record, keyed by card id, its kind set from the file's card class.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class FlavorCardCollection {
 public:
  std::vector<std::shared_ptr<FlavorBaseCard>> cardArray;
  CardMap<FlavorBaseCard> cards;

  // cardClass is "TagTeam", "Couples", "Feud", "Merch", "Blood", "Event" or "Sponsor"; any other
  // text loads plain flavour cards. Icons join the loader's icon set only when the file loads.
  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<FlavorBaseCard>> Load(std::string_view data, std::string_view cardClass,
                                                     std::string_view fileName = "");
};

}  // namespace tuvex
