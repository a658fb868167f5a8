#pragma once
// A mic spot card: a talking segment for one to five wrestlers, rated on mic, with the styles it
// suits and the calendar years in which it may be booked.
#include <cstdint>
#include <string>

#include "data/BaseCard.h"

namespace tuvex {

class MicSpotBaseCard : public BaseCard {
 public:
  struct TypesBonus {
    std::string TypeBonusA;
    std::string TypeBonusB;
    int32_t MaxOut = 0;
  };

  int32_t year = 0;
  int32_t limit = 0;
  int32_t wrestlerMin = 0;
  int32_t wrestlerMax = 0;
  std::string passCheck;
  std::string syncEffect;
  TypesBonus bonuses;
  Results result;
  int32_t firstActiveYear = 0;
  int32_t lastActiveYear = 0;
  int32_t costToPlay = 0;
  std::string block;
  bool lastCheckPassed = false;

  MicSpotBaseCard() { cardType = CardType::MIC_SPOT; }

  int32_t CostToPlay() const override { return costToPlay; }

  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
