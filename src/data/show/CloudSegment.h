#pragma once
// The compact cloud form of one segment: its settings, booked ids and results under short keys.
// The key names are part of the saved cloud format; never rename them.
#include <cstdint>
#include <vector>

#include "data/cards/CardFilter.h"
#include "data/show/Segment.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"

namespace tuvex {

struct CloudSegment {
  int32_t id = 0;
  bool iTM = false;
  Segment::TitleMatchType tT = Segment::TitleMatchType::TAG;
  CardFilter cF = CardFilter::ALL;
  Segment::Tournament iT = Segment::Tournament::A;
  std::vector<int32_t> c;
  Segment::SegmentType sTp = Segment::SegmentType::MATCH;
  bool iE = false;
  std::vector<int32_t> w;
  float sR = 0;
  bool sP = false;
  std::vector<int32_t> ts;
  std::vector<bool> ti;
  int32_t dq = 0;

  void WriteJson(platform::Json::Value& out) const;
  static CloudSegment ReadJson(const platform::Json::Value& in);
  // The same form streamed: byte for byte the tree's text, and the same record the tree reader
  // gives (anything but an object reads as the defaults).
  void WriteJson(platform::JsonWriter& out) const;
  static CloudSegment ReadJson(platform::JsonReader& in);
};

}  // namespace tuvex
