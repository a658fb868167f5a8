#pragma once
// One entry of a card shop's pool: the card and the rarity it is rolled under, which is the
// shop's to choose (a sponsor with an icon rolls as "Rare" whatever its own rarity says).
#include <memory>
#include <string>

#include "data/cards/BaseCard.h"

namespace tuvex {

struct StoreCard {
  std::string rarity;
  std::shared_ptr<BaseCard> card;
};

}  // namespace tuvex
