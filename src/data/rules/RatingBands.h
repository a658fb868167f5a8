#pragma once
// The rating scale the results screens share: a show's or segment's rating turned into a star
// fraction, an earnings multiplier, and the points still missing to the next band.
// The ratings themselves are MatchBaseCard::RateMatch, MicSpotBaseCard::RateMicSpot and
// SkitBaseCard::RateSkit (in src/data/cards/).
#include <cstddef>
#include <cstdint>

namespace tuvex {

class RatingBands {
 public:
  // Fraction of five stars, in tenths: 0 below 2, 1.0 from 36.
  static float StarRating(float rating);
  // What the show's income is multiplied by: 0 below 2, 2.0 from 36.
  static float MultRating(float rating);
  // Rating points that lift a mean rating over `segments` segments into the next band: the
  // largest 32-bit integer from 36 (there is no next band), 0 below 2.
  static int32_t FreeRating(float rating, std::size_t segments);
};

}  // namespace tuvex
