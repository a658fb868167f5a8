#pragma once
// A match card: the kind of match a singles or tag segment is fought under, with the style it
// suits, its hardcore bonuses, injury chance and result lines.
#include <cstdint>
#include <string>

#include "data/BaseCard.h"

namespace tuvex {

class MatchBaseCard : public BaseCard {
 public:
  std::string forcedDraw;
  int32_t costToPlay = 0;
  std::string wrestlerType;
  Bonuses bonuses;
  Bonuses hardcore;
  float injuryChance = 0;
  std::string resultsLine;
  std::string femaleResultsLine;

  MatchBaseCard() { cardType = CardType::MATCH; }

  int32_t CostToPlay() const override { return costToPlay; }
  bool IsActiveNow() const override { return true; }
  std::string HeadshotImage() const override { return FrontImage(); }

  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
