#pragma once
// What a card costs on the shop shelves: the showcase's premium price table and the surcharge a
// second version carries while the player's first version of the character still has stat
// points to earn. The card slots and the showcase shop's own dialogs price from here alike.
#include <cstdint>

#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"

namespace tuvex {

class ShowcasePrice {
 public:
  // The showcase price of a card, without the surcharge: wrestlers by version and base status,
  // any other card (or status off the table) its cash cost.
  static int32_t GetPrice(const BaseCard& card);
  // 1000 for every stat point the player's first version still lacks, when the card is a
  // second version and that first version has never been promoted; 0 otherwise.
  static int32_t UpgradeSurcharge(const BaseCard& card);
  // The same for a first-version card already looked up (null: not owned).
  static int32_t SurchargeOf(const WrestlerBaseCard* firstVersion);

  static constexpr int32_t PER_POINT = 1000;
};

}  // namespace tuvex
