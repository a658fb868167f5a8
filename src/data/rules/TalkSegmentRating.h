#pragma once
// The body both talking-segment ratings share, a mic spot's and a skit's: every wrestler's talk
// with its debut, style and flavour bonuses, then the faction and venue bonuses, the swing, the
// celebrity floor and the pass check. A small policy holds what the two kinds do their own way.
// The ratings themselves are MatchBaseCard::RateMatch, MicSpotBaseCard::RateMicSpot and
// SkitBaseCard::RateSkit (in src/data/cards/).
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/rules/RatingRules.h"
#include "data/show/Segment.h"

namespace tuvex {

class FlavorBaseCard;

class TalkSegmentRating {
 public:
  using Team = RatingRules::Team;

  struct Policy {
    // The value the kind rates on (mic or popularity), its ceiling, and its growth after the talk.
    int32_t (WrestlerBaseCard::*current)() const = nullptr;
    int32_t (WrestlerBaseCard::*max)() const = nullptr;
    void (WrestlerBaseCard::*grow)(int32_t) = nullptr;
    // What the flavour card adds to every wrestler's talk, its manager's focus included.
    std::function<int32_t(const FlavorBaseCard&)> flavorBonus;
    // Whether the wrestler's style suits the segment; asked only when no celebrity features.
    std::function<bool(const WrestlerBaseCard&)> suits;
    // The shared-faction bonus, asked once everyone has talked.
    std::function<int32_t()> factionBonus;
    // The pass draw, taken after the swing.
    std::function<bool()> passes;
    // What a failed segment loses.
    int32_t failPenalty = 0;
  };

  struct Outcome {
    int32_t rating = 0;
    bool passed = false;
  };

  // Rates card's segment (wrestlers in slot order, flavour card or nullptr, debuts the player's
  // newcomers owed their debut): fills one rating per wrestler and a new list of the bonuses that
  // explain it, and grows the wrestlers' talking value. No wrestlers rate 0 and fail.
  static Outcome Rate(const BaseCard& card, const Team& wrestlers, const FlavorBaseCard* flavorCard,
                      const std::set<int32_t>& debuts, const Policy& policy, std::vector<int32_t>& wrestlerRatings,
                      std::vector<Segment::ResultBonus>& bonuses);
};

}  // namespace tuvex
