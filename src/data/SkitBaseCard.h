#pragma once
// A skit card: a backstage segment for one to six wrestlers, rated on pop, suited to the styles
// its text names. A skit with an icon stands for a featured celebrity.
#include <cstdint>
#include <string>

#include "data/BaseCard.h"

namespace tuvex {

class SkitBaseCard : public BaseCard {
 public:
  std::string year;
  int32_t limit = 0;
  int32_t wrestlerMin = 0;
  int32_t wrestlerMax = 0;
  std::string wrestlerType;
  std::string passCheck;
  std::string syncEffect;
  Results result;
  int32_t firstActiveYear = 0;
  int32_t lastActiveYear = 0;
  int32_t costToPlay = 0;
  std::string block;
  bool lastCheckPassed = false;

  SkitBaseCard() { cardType = CardType::SKIT; }

  int32_t CostToPlay() const override { return costToPlay; }

  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
