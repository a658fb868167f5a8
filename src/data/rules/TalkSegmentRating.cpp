#include "data/rules/TalkSegmentRating.h"

#include <algorithm>

#include "data/cards/FlavorBaseCard.h"

namespace tuvex {
namespace {

// A celebrity's segment is never rated below this, and a failed one never passes.
constexpr int32_t CELEBRITY_FLOOR = 16;
// From this score up a talking segment passes whatever its check said.
constexpr int32_t SAFE_SCORE = 12;
// A debut is a big moment whatever the wrestler can do on the mic.
constexpr int32_t DEBUT_BONUS = 10;

}  // namespace

TalkSegmentRating::Outcome TalkSegmentRating::Rate(const BaseCard& card, const Team& wrestlers,
                                                   const FlavorBaseCard* flavorCard, const std::set<int32_t>& debuts,
                                                   const Policy& policy, std::vector<int32_t>& wrestlerRatings,
                                                   std::vector<Segment::ResultBonus>& bonusList) {
  using BonusType = Segment::BonusType;
  bonusList = {};
  wrestlerRatings.assign(wrestlers.size(), 0);
  const bool celebrity = card.IsCelebrity();
  // The manager's focus is the same for every wrestler of the segment: ask the store once.
  const int32_t flavorBonus = flavorCard ? policy.flavorBonus(*flavorCard) : 0;
  bool suited = false;
  int32_t total = 0;
  for (std::size_t i = 0; i < wrestlers.size(); ++i) {
    if (!wrestlers[i]) continue;
    WrestlerBaseCard& w = *wrestlers[i];
    const auto index = static_cast<int32_t>(i);
    int32_t perf = 0;
    int32_t rating = RatingRules::TalkRating((w.*policy.current)(), (w.*policy.max)(), perf);
    if (debuts.count(w.id) != 0) rating += DEBUT_BONUS;
    if (celebrity || policy.suits(w)) {
      rating += 1;
      perf += 1;
      suited = true;
      bonusList.push_back({BonusType::Wrestler, false, index, w.id, 1});
    }
    if (flavorCard) {
      rating += flavorBonus;
      perf += flavorBonus;
      if (flavorBonus > 0)
        bonusList.push_back({BonusType::Flavor, false, index, flavorCard->id, static_cast<float>(flavorBonus)});
    }
    (w.*policy.grow)(perf);
    wrestlerRatings[i] = rating;
    total += rating;
  }
  if (wrestlers.empty()) return {0, false};
  float score = static_cast<float>(total) / static_cast<float>(wrestlers.size());
  score += static_cast<float>(policy.factionBonus());
  score += static_cast<float>(RatingRules::TalkVenueBonus(wrestlers));

  int32_t s = RatingRules::Swing(score);
  if (celebrity && s < CELEBRITY_FLOOR) s = CELEBRITY_FLOOR;
  const bool passed = policy.passes();
  if (s < SAFE_SCORE && !suited && !passed) return {std::max(s - policy.failPenalty, 0), false};
  return {s, true};
}

}  // namespace tuvex
