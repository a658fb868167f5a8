/*
 * Holds the stateless rules that segment ratings are put together from: random draws for talk and
 * swing, clamped conversion to whole numbers, and bonuses looked up from the booked venue, faction
 * ids and stored focuses. The current show, year and stable ids come from the player controller,
 * venues from the data loader and focuses from the key-value store. The talk helpers skip empty
 * team slots.
 */
#include "data/rules/RatingRules.h"

#include <cmath>
#include <limits>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/BookingSession.h"
#include "data/show/Show.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

int32_t RatingRules::Swing(float score) {
  // Float literals throughout: a draw of exactly 0.85 must land in the band below, as in a
  // single-precision comparison.
  const float r = platform::RandomFraction();
  // The thresholds are tested from the highest down, so each draw meets one outcome. A score of 30
  // becomes 20 on a draw of 0.9, 24 on 0.7 and stays 30 on 0.5. Scores from 6 up to 28 and from 32
  // up to 36 keep their value, though the draw is still taken.
  float s = score;
  if (s >= 36.0f) {
    if (r > 0.85f) {
      s = 29.0f;
    } else if (r > 0.66f) {
      s = 32.0f;
    }
  } else if (s >= 28.0f && s < 32.0f) {
    if (r > 0.85f) {
      s = 20.0f;
    } else if (r > 0.66f) {
      s = 24.0f;
    }
  } else if (s >= 4.0f && s < 6.0f) {
    if (r > 0.95f) {
      s = 0.0f;
    } else if (r > 0.75f) {
      s = 2.0f;
    } else if (r > 0.66f) {
      s = 6.0f;
    } else if (r > 0.5f) {
      s = 12.0f;
    }
  } else if (s >= 2.0f && s < 4.0f) {
    if (r > 0.8f) s = 0.0f;
  }
  if (s < 0.0f) s = 0.0f;
  return Truncate(s);
}

int32_t RatingRules::Truncate(float score) {
  // Converting NaN or an out-of-range float to an integer is undefined, so these cases are settled
  // before the cast. The upper bound is written out because the largest 32-bit integer rounds up
  // to 2^31 as a float, which no longer fits.
  if (std::isnan(score)) return 0;
  constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  constexpr float highest = 2147483520.0f;  // the largest float below 2^31
  if (score <= lowest) return std::numeric_limits<int32_t>::min();
  if (score >= highest) return static_cast<int32_t>(highest);
  return static_cast<int32_t>(score);
}

std::string RatingRules::BookedVenueFocus() {
  if (!BookingSession::Instance().week) return {};
  const std::shared_ptr<Show> show = IPlayerController::Instance().CurrentShow();
  if (!show || show->venueCard == 0) return {};
  // Two absences are told apart: no entry under the id, and an entry that holds no card.
  const auto* venue = DataLoader::Instance().venues.Find(show->venueCard);
  if (venue == nullptr || !*venue) return {};
  return (*venue)->focus;
}

// Both years are inclusive. Only two zeros lift the limit; a last year of 0 beside a real first
// year lets no year pass.
bool RatingRules::IsActiveInYear(int32_t firstActiveYear, int32_t lastActiveYear) {
  if (firstActiveYear == 0 && lastActiveYear == 0) return true;
  const int32_t year = IPlayerController::Instance().YearCurrent();
  if (year < firstActiveYear) return false;
  return lastActiveYear >= year;
}

int32_t RatingRules::TalkRating(int32_t current, int32_t max, int32_t& perf) {
  perf = platform::RandomInt(1, max + 1);
  const auto quarter = static_cast<int32_t>(std::floor(static_cast<double>(current) * 0.25));
  // The rating is an even number before the cut. A value above current drops to one below it, less
  // a third of the overshoot: with current 10, a rating of 16 becomes 10 - 1 - 2 = 7 and a perf of
  // 14 becomes 10 - 1 - 1 = 8.
  int32_t rating = 2 * platform::RandomInt(quarter, 21);
  if (rating > current) rating = current - 1 - (rating - current) / 3;
  if (perf > current) perf = current - 1 - (perf - current) / 3;
  return rating;
}

void RatingRules::AddTalkFactions(FactionTally& tally, int32_t cardId, std::string_view factionText) {
  tally.Add(IPlayerController::Instance().GetFactionID(cardId));
  tally.AddFactionText(factionText);
}

FactionTally RatingRules::TalkTally(const Team& team) {
  FactionTally tally(FactionTally::TieOrder::HIGHER_ID);
  for (const auto& wrestler : team)
    if (wrestler) AddTalkFactions(tally, wrestler->id, wrestler->faction);
  return tally;
}

int32_t RatingRules::TalkVenueBonus(const Team& team) {
  const std::string focus = BookedVenueFocus();
  // Without this return an empty focus would match a wrestler whose faction text is empty. The
  // bonus is paid once, however many wrestlers match.
  if (focus.empty()) return 0;
  for (const auto& wrestler : team)
    if (wrestler && FactionTally::HasFaction(wrestler->faction, focus)) return 2;
  return 0;
}

int32_t RatingRules::FocusBonus(const Team& team, const FlavorBaseCard& flavor, int32_t perWrestler) {
  const platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // Flavour card 12 and wrestler 7 give the key "Focus_12_7". Whatever stores the focus must build
  // the same key, since an absent one counts as false.
  const std::string prefix = "Focus_" + std::to_string(flavor.id) + "_";
  int32_t bonus = 0;
  for (const auto& wrestler : team)
    if (wrestler && store.GetBool(prefix + std::to_string(wrestler->id), false)) bonus += perWrestler;
  return bonus;
}

}  // namespace tuvex
