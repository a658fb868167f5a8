#pragma once
// The pieces that match, mic spot and skit ratings share: the last-moment swing that can make or
// break a segment, the venue's faction focus for the show being booked, and the performance,
// faction and manager rules of the talking segments.
// The ratings themselves are MatchBaseCard::RateMatch, MicSpotBaseCard::RateMicSpot and
// SkitBaseCard::RateSkit (in src/data/cards/).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/rules/FactionTally.h"

namespace tuvex {

class FlavorBaseCard;

class RatingRules {
 public:
  // Draws one fraction and moves a score that sits just inside a star band: great segments can
  // fall flat, poor ones can surprise. The result is never negative and is a whole number.
  static int32_t Swing(float score);
  // A score as a whole number, the fraction dropped, held inside the 32-bit range.
  static int32_t Truncate(float score);
  // The faction focus of the venue of the show being booked; empty when no week is being booked,
  // the show has no venue or the venue has no focus.
  static std::string BookedVenueFocus();

  // Talking segments.
  using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  // Whether a card with these calendar years can be booked in the current year.
  static bool IsActiveInYear(int32_t firstActiveYear, int32_t lastActiveYear);
  // One wrestler's talk: draws the performance (into perf) and the rating, and marks both down
  // below what the wrestler's current value can carry.
  static int32_t TalkRating(int32_t current, int32_t max, int32_t& perf);
  // Every wrestler's stable ids, then catalogue faction ids; higher ids first on equal counts.
  static FactionTally TalkTally(const Team& team);
  // Adds the stable and catalogue faction ids of one wrestler card to a talking tally.
  static void AddTalkFactions(FactionTally& tally, int32_t cardId, std::string_view factionText);
  // 2 when one wrestler belongs to the faction the booked show's venue favours, else 0.
  static int32_t TalkVenueBonus(const Team& team);
  // The manager focus: perWrestler for every wrestler whose focus on the flavour card is stored.
  static int32_t FocusBonus(const Team& team, const FlavorBaseCard& flavor, int32_t perWrestler);
};

}  // namespace tuvex
