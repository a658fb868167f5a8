#pragma once
// One year of the calendar: its calendar year number and its twelve months.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/show/Month.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"
#include "platform/codecs/Json.h"

namespace tuvex {

struct Year {
  static constexpr std::string_view RECORD_NAME = "Year";
  static constexpr int32_t MONTHS = 12;

  int32_t number = 0;
  std::vector<Month> months;

  void Write(platform::BinaryWriter& writer) const;
  // Missing unless the year holds exactly twelve well-formed months.
  static std::optional<Year> Read(platform::BinaryReader& reader);
  void WriteJson(platform::Json::Value& out) const;
  static Year ReadJson(const platform::Json::Value& in);
};

}  // namespace tuvex
