#pragma once
// What one card picker of a segment setup screen tells the eligibility rules: the card kind its
// place takes, the slot it fills, the kinds it withholds, and its name in the screen layout, whose
// "Team1" to "Team4" markers say which manager teams a manager picked there serves.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/cards/CardType.h"

namespace tuvex {

struct PickerPlace {
  CardType type = CardType::WRESTLER;
  int32_t optionIndex = 0;
  std::vector<CardType> hideTypes;
  std::string name;

  bool Hides(CardType kind) const { return std::find(hideTypes.begin(), hideTypes.end(), kind) != hideTypes.end(); }
};

}  // namespace tuvex
