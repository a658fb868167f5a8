#pragma once
// The wrestler file: one record per character, expanded at load into one card per version, with
// the character's version list (gimmicks) and its distinct printed names (uniqueNames).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/AllWrestlerBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class AllWrestlerCardCollection {
 public:
  std::vector<AllWrestlerBaseCard> cardArray;
  CardMap<WrestlerBaseCard> cards;

  // Reads the content loader's icons and exclusive list and fills its gimmicks and uniqueNames.
  // Empty result (nullopt) on any failure; gimmicks and uniqueNames are then left untouched.
  static std::optional<CardMap<WrestlerBaseCard>> Load(std::string_view data,
                                                       std::string_view fileName = "allwrestlers.xml");
};

}  // namespace tuvex
