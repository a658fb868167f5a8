#pragma once
// The skit file: one skit card per record, keyed by card id; icon skits join the loader's icon set.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/SkitBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class SkitCardCollection {
 public:
  std::vector<std::shared_ptr<SkitBaseCard>> cardArray;
  CardMap<SkitBaseCard> cards;

  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<SkitBaseCard>> Load(std::string_view data, std::string_view fileName = "skits.xml");
};

}  // namespace tuvex
