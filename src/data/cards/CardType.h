#pragma once
// The kinds of card, with the values they are stored under in saves and selectors.
#include <cstdint>

namespace tuvex {

enum class CardType : int32_t {
  WRESTLER = 0,
  VENUE = 1,
  MATCH = 2,
  FLAVOR = 3,
  MIC_SPOT = 4,
  SKIT = 5,
  EVENT = 6,
  SPONSOR = 7,
  MERCH = 8,
  TAG_TEAM = 9,
  FACTION_FEUD = 10,
  SHOP_COMMON = 11,
  SHOP_UNCOMMON = 12,
  SHOP_RARE = 13,
  ALL = 14,
  BLOOD_FEUD = 15,
  XFACTOR = 16,
  PLACEHOLDER = 17,
};

}  // namespace tuvex
