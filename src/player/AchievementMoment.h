#pragma once
// The moments of play at which achievements are checked, as the screens report them to the
// player state (CheckMomentAchievements); each moment runs a fixed set of checks.
#include <cstdint>

namespace tuvex {

enum class AchievementMoment : int32_t {
  // The results screen has committed a weekly show.
  SHOW_RESULTS = 0,
  // A segment's result was rolled again after the show was committed.
  SEGMENT_REROLL = 1,
  // The results screen closed a month, or a year.
  MONTH_END = 2,
  YEAR_END = 3,
  // The show setup bought an extra segment; the merch table bought a table.
  SEGMENT_BOUGHT = 4,
  MERCH_TABLE_BOUGHT = 5,
  // A card view promoted a wrestler.
  WRESTLER_PROMOTED = 6,
  // A belt got a new holder (champion choice, hand-picked holder, reroll).
  CHAMPION_CHANGED = 7,
  // One of the four card shops was refreshed; an X-factor card was bought.
  SHOP_REFRESHED = 8,
  XFACTOR_BOUGHT = 9,
  // A show was played back to its end without skipping.
  SHOW_WATCHED = 10,
  // A wrestler joined a stable; the month's angles were confirmed.
  STABLE_MEMBER_ADDED = 11,
  ANGLES_CONFIRMED = 12,
  // The results of a house show were shown; the statistics screen was opened.
  HOUSE_SHOW_RESULTS = 13,
  STATS_OPENED = 14,
};

}  // namespace tuvex
