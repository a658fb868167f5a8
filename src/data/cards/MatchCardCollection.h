#pragma once
// The match file: one match card per record, keyed by card id.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class MatchCardCollection {
 public:
  std::vector<std::shared_ptr<MatchBaseCard>> cardArray;
  CardMap<MatchBaseCard> cards;

  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<MatchBaseCard>> Load(std::string_view data, bool isExclusive = false,
                                                    std::string_view fileName = "matches.xml");
};

}  // namespace tuvex
