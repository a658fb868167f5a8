#pragma once
// The venue file: one venue card per record, keyed by card id, with its seats, rent and price worked out.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/VenueBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class VenueCardCollection {
 public:
  std::vector<std::shared_ptr<VenueBaseCard>> cardArray;
  CardMap<VenueBaseCard> cards;

  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<VenueBaseCard>> Load(std::string_view data, bool isExclusive = false,
                                                    std::string_view fileName = "venues.xml");
};

}  // namespace tuvex
