#pragma once
// The crowd a show drew: the crowd factor and label that are saved with the show, and the gross
// ticket income and rent that the show's results work out and pay from.
#include <cstdint>
#include <string>

#include "platform/Json.h"

namespace tuvex {

struct Attendance {
  float aModifier = 0;
  std::string aString;
  int32_t cashGross = 0;
  int32_t venueCost = 0;

  // Only the crowd factor and label are part of the saved form.
  void WriteJson(platform::Json::Value& out) const {
    out["aModifier"] = aModifier;
    out["aString"] = aString;
  }
  static Attendance ReadJson(const platform::Json::Value& in) {
    Attendance attendance;
    attendance.aModifier = platform::Json::GetFloat(in, "aModifier");
    attendance.aString = platform::Json::GetString(in, "aString");
    return attendance;
  }
};

}  // namespace tuvex
