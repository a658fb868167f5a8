#pragma once
// One month of the calendar: the show type chosen for its pay-per-view (-1 until chosen) and its
// four weeks.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/show/Week.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"
#include "platform/codecs/Json.h"

namespace tuvex {

struct Month {
  static constexpr std::string_view RECORD_NAME = "Month";
  static constexpr int32_t WEEKS = 4;

  int32_t showTypeID = -1;
  std::vector<Week> weeks;

  void Write(platform::BinaryWriter& writer) const;
  // Missing unless the month holds exactly four weeks.
  static std::optional<Month> Read(platform::BinaryReader& reader);
  void WriteJson(platform::Json::Value& out) const;
  static Month ReadJson(const platform::Json::Value& in);
};

}  // namespace tuvex
