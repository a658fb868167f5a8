#pragma once
// The crowd a show drew: the crowd factor and label that are saved with the show, and the gross
// ticket income and rent that the show's results work out and pay from.
#include <cstdint>
#include <string>

#include "platform/codecs/Json.h"

namespace tuvex {

struct Attendance {
  float aModifier = 0;
  std::string aString;
  int32_t cashGross = 0;
  int32_t venueCost = 0;

  // Works out the crowd of a show from the venue (region and size as VenueBaseCard::Region and
  // VenueBaseCard::VenueSize values, rent, seats) and the show's mean wrestler draw; a venue
  // used recently (`duplicate`) draws a smaller, cheaper crowd. Fills and returns this record.
  Attendance& GetAttendance(int32_t region, int32_t cost, int32_t maxCap, int32_t size, int32_t totaldraw,
                            bool duplicate);
  // The draw level (0 to 9) of a show's mean wrestler draw.
  static int32_t DrawLevel(int32_t totaldraw);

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
