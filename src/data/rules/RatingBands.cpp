#include "data/rules/RatingBands.h"

#include <array>
#include <cmath>
#include <limits>

namespace tuvex {
namespace {

struct Band {
  float atLeast;
  float stars;
  float multiplier;
};

// Highest band first. The 28 band pays like the 32 band: the game has always paid 1.5 there.
constexpr std::array<Band, 10> BANDS{{
    {36, 1.0f, 2.0f},
    {32, 0.9f, 1.5f},
    {28, 0.8f, 1.5f},
    {24, 0.7f, 1.25f},
    {20, 0.6f, 1.0f},
    {16, 0.5f, 0.87f},
    {12, 0.4f, 0.75f},
    {6, 0.3f, 0.66f},
    {4, 0.2f, 0.5f},
    {2, 0.1f, 0.25f},
}};

// The index of the band the rating falls in, or BANDS.size() below the lowest.
std::size_t BandOf(float rating) {
  for (std::size_t i = 0; i < BANDS.size(); ++i)
    if (rating >= BANDS[i].atLeast) return i;
  return BANDS.size();
}

}  // namespace

float RatingBands::StarRating(float rating) {
  const std::size_t band = BandOf(rating);
  return band < BANDS.size() ? BANDS[band].stars : 0.0f;
}

float RatingBands::MultRating(float rating) {
  const std::size_t band = BandOf(rating);
  return band < BANDS.size() ? BANDS[band].multiplier : 0.0f;
}

int32_t RatingBands::FreeRating(float rating, std::size_t segments) {
  const std::size_t band = BandOf(rating);
  if (band == 0) return std::numeric_limits<int32_t>::max();
  if (band >= BANDS.size()) return 0;
  const float missing = (BANDS[band - 1].atLeast - rating) * static_cast<float>(segments);
  const float points = std::floor(missing);
  // A NaN rating or an absurd segment count must not turn into an undefined conversion.
  if (!(points >= 0.0f)) return 0;
  if (points >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(points);
}

}  // namespace tuvex
