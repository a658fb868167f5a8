#pragma once
// A mic spot card: a talking segment for one to five wrestlers, rated on mic, with the styles it
// suits and the calendar years in which it may be booked.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/cards/TalkBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Segment.h"

namespace tuvex {

class FlavorBaseCard;

class MicSpotBaseCard : public TalkBaseCard {
 public:
  struct TypesBonus {
    std::string TypeBonusA;
    std::string TypeBonusB;
    int32_t MaxOut = 0;
  };

  int32_t year = 0;
  TypesBonus bonuses;

  MicSpotBaseCard() { cardType = CardType::MIC_SPOT; }

  // The manager-focus bonus of the wrestlers for a flavour card (the same for every wrestler).
  int32_t BonusManager(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team, const FlavorBaseCard* flavor) const;
  // Rates the segment (wrestlers in slot order, flavour card or nullptr): fills one rating per
  // wrestler and a new list of the bonuses that explain it, grows the wrestlers' mic and
  // leaves the pass outcome in lastCheckPassed.
  int32_t RateMicSpot(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers, const FlavorBaseCard* flavorCard,
                      std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses);
  // The pass check of the card's difficulty: "EASY" always, "MEDIUM" three times in four,
  // "HARD" one time in two, any other text never.
  bool GetPassCheck() const;

  // Takes the printed values from the catalogue's card of the same id.
  void CopyPrintedFrom(const MicSpotBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);
};

}  // namespace tuvex
