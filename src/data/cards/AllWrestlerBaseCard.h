#pragma once
// One record of the wrestler file: a whole character with the printed values of its one or four
// versions, which the wrestler load turns into separate wrestler cards.
#include <cstdint>
#include <string>

#include "data/cards/WrestlerBaseCard.h"

namespace tuvex {

struct AllWrestlerBaseCard {
  using Align = WrestlerBaseCard::Align;
  using Status = WrestlerBaseCard::Status;
  using Stats = WrestlerBaseCard::Stats;

  int32_t cNumber = 0;
  int32_t cardA = 0, cardB = 0, cardC = 0, cardD = 0;
  std::string nameA, nameB, nameC, nameD;
  Align allignmentA = Align::Pure_Good, allignmentB = Align::Pure_Good;
  Align allignmentC = Align::Pure_Good, allignmentD = Align::Pure_Good;
  Status characterStatusA = Status::Jobber, characterStatusB = Status::Jobber, characterStatusCD = Status::Jobber;
  std::string rarityA, rarityB, rarityCD;
  int32_t cashCostA = 0, cashCostB = 0, cashCostCD = 0;
  std::string typeA, typeB, typeC, typeD;
  Stats statsA, statsB, statsCD;
  std::string characterHeight;
  int32_t characterWeight = 0;
  std::string homeA, homeB, homeC, homeD;
  std::string finisherA, finisherB;
  std::string victoryLineA, victoryLineB;
  bool hardcore = false;
  std::string factionA, factionB, factionC, factionD;
  std::string bioA, bioB, bioC, bioD;
  std::string gender;

  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
