#pragma once
// A skit card: a backstage segment for one to six wrestlers, rated on pop, suited to the styles
// its text names. A skit with an icon stands for a featured celebrity.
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

class SkitBaseCard : public TalkBaseCard {
 public:
  std::string year;
  std::string wrestlerType;

  SkitBaseCard() { cardType = CardType::SKIT; }

  // The manager-focus bonus of the wrestlers for a flavour card (the same for every wrestler).
  int32_t BonusManager(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team, const FlavorBaseCard* flavor) const;
  // Rates the segment (wrestlers in slot order, flavour card or nullptr): fills one rating per
  // wrestler and a new list of the bonuses that explain it, grows the wrestlers' popularity and
  // leaves the pass outcome in lastCheckPassed.
  int32_t RateSkit(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers, const FlavorBaseCard* flavorCard,
                   std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses);
  // 1 when the listed wrestlers (card ids) all share one real faction, else 0.
  int32_t CheckFaction(std::span<const int32_t> ids) const;

  // Takes the printed values from the catalogue's card of the same id.
  void CopyPrintedFrom(const SkitBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);

 private:
  // The shared-faction bonus, with the injury skits' own grouping.
  int32_t FactionBonus(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) const;
};

}  // namespace tuvex
