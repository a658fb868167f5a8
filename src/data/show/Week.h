#pragma once
// One week of the calendar: its number in the month (0 to 2 weekly shows, 3 the pay-per-view,
// 4 the house-show slot, never stored) and the index of its show in the brand's show list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "data/show/Show.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"
#include "platform/codecs/Json.h"

namespace tuvex {

class Week {
 public:
  static constexpr std::string_view RECORD_NAME = "Week";
  // The week number that stands for the month's house show.
  static constexpr int32_t HOUSE_SHOW = 4;

  int32_t number = 0;
  int32_t showID = 0;

  Week() = default;
  Week(int32_t weekNumber, int32_t show) : number(weekNumber), showID(show) {}

  // The show type of the player's current month, whichever week is asked; -1 until chosen.
  int32_t ShowTypeID() const;
  // This week's show made from its template; none when the month's type or the week has no
  // template (a content error, logged).
  std::optional<Show> GenerateShow() const;
  // The house show made from its template, numbered after the current month.
  Show GenerateHouseShow() const;
  // The stored show of this week, else a newly generated one (not stored); nullptr when the
  // month's type is not chosen yet. A stored entry may itself be empty.
  std::shared_ptr<Show> GetShow() const;

  void Write(platform::BinaryWriter& writer) const;
  static std::optional<Week> Read(platform::BinaryReader& reader);
  void WriteJson(platform::Json::Value& out) const;
  static Week ReadJson(const platform::Json::Value& in);
};

}  // namespace tuvex
