#pragma once
// The X-factor file: one X-factor card per record, keyed by card id.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/OrderedMap.h"

namespace tuvex {

class XFactorCardCollection {
 public:
  std::vector<std::shared_ptr<XFactorBaseCard>> cardArray;
  CardMap<XFactorBaseCard> cards;

  // Empty result (nullopt) when the file does not read or repeats an id; the failure is logged.
  static std::optional<CardMap<XFactorBaseCard>> Load(std::string_view data, std::string_view fileName = "xfactor.xml");
};

}  // namespace tuvex
