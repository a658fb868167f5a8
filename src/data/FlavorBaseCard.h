#pragma once
// A flavour card: tag teams, couples, sponsors, events (managers and trainers), merchandise,
// faction feuds and blood feuds. It adds bonuses to a segment and may ask for a wrestler of a
// given alignment, status and style.
#include <cstdint>
#include <string>
#include <vector>

#include "data/BaseCard.h"
#include "data/WrestlerBaseCard.h"

namespace tuvex {

class FlavorBaseCard : public BaseCard {
 public:
  struct UnlockRequirements {
    std::string CardA;  // card ids of side A, comma-separated
    std::string CardB;  // side B
    int32_t MaxOut = 0;  // the version-A card id of a merchandise card's wrestler
  };

  std::string cardClass;
  std::string requirements;
  Bonuses bonuses;
  Bonuses wrestlerBonuses;
  UnlockRequirements unlockRequirements;
  WrestlerBaseCard::Align characterAlignment = WrestlerBaseCard::Align::Pure_Good;
  WrestlerBaseCard::Status characterStatus = WrestlerBaseCard::Status::Jobber;
  std::string characterType;
  std::string managerFocus;
  int32_t regVersion = 0;
  int32_t blockManager = 0;
  std::vector<int32_t> merchCash;
  std::string finisher;
  std::string victoryLine;
  // Set by booking when it matches a feud's sides to the booked teams (0 or 1).
  int32_t CardC = 0;

  FlavorBaseCard() { cardType = CardType::FLAVOR; }

  void ReadFields(platform::XmlRecord& record);

 private:
  // Parsed sides, filled on first use by the requirement rules.
  std::vector<int32_t> arrayA;
  std::vector<int32_t> arrayB;
};

}  // namespace tuvex
