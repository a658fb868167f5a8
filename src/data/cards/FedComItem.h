#pragma once
// One federation or one commissioner as the federation and commissioner choosers show it: its
// pictures, display texts and the bonuses it grants. Authored with the game, not read from the
// catalogue files.
#include <cstdint>
#include <string>
#include <vector>

namespace tuvex {

enum class BonusType : int32_t { POP = 0, MIC = 1, SKILL = 2, CASH = 3 };

struct BonusValue {
  BonusType bonusType = BonusType::POP;
  int32_t value = 0;
};

struct FedComItem {
  // Image resource keys.
  std::string sprite;
  std::string spriteA;
  std::string spriteB;
  std::string spriteC;
  std::vector<BonusValue> bonuses;
  std::string NameString;
  std::string BonusString;
  std::string Acronym;

  const std::string& MinSprite() const { return spriteA; }
};

}  // namespace tuvex
