#pragma once
// The mic spot file: one mic spot card per record, keyed by card id.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/MicSpotBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class MicSpotCardCollection {
 public:
  std::vector<std::shared_ptr<MicSpotBaseCard>> cardArray;
  CardMap<MicSpotBaseCard> cards;

  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<MicSpotBaseCard>> Load(std::string_view data,
                                                      std::string_view fileName = "micspots.xml");
};

}  // namespace tuvex
