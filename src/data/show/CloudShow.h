#pragma once
// The compact cloud form of one show: venue, crowd, money, rating and its segments under short
// keys. The key names are part of the saved cloud format; never rename them.
#include <cstdint>
#include <vector>

#include "data/show/Attendance.h"
#include "data/show/CloudSegment.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"

namespace tuvex {

struct CloudShow {
  int32_t id = 0;
  int32_t vCard = 0;
  Attendance sA;
  int32_t sE = 0;
  int32_t tD = 0;
  int32_t tC = 0;
  int32_t vC = 0;
  int32_t sC = 0;
  int32_t mC = 0;
  int32_t mE = 0;
  double shR = 0;
  std::vector<CloudSegment> s;

  void WriteJson(platform::Json::Value& out) const;
  static CloudShow ReadJson(const platform::Json::Value& in);
  // The same form streamed: the whole object written, or the next value read (anything but an
  // object reads as the defaults, as from a tree).
  void WriteJson(platform::JsonWriter& out) const;
  static CloudShow ReadJson(platform::JsonReader& in);
};

}  // namespace tuvex
