#pragma once
// One segment of a show template: the kind, filter, bracket and belt settings that a bookable
// segment is made from. Authored as content, never saved.
#include "data/cards/CardFilter.h"
#include "data/show/Segment.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

struct SegmentSO {
  Segment::SegmentType segmentType = Segment::SegmentType::MATCH;
  CardFilter segmentFilter = CardFilter::ALL;
  bool isTournamentMatch = false;
  bool isEliminationMatch = false;
  Segment::Tournament segmentTournament = Segment::Tournament::A;
  bool isTitleMatch = false;
  Segment::TitleMatchType titleMatchType = Segment::TitleMatchType::TAG;

  // The seven settings from a template record; false when a value is malformed.
  bool ReadFields(platform::XmlRecord& record);
  // A segment of these settings with the given id, still to be set up by the player.
  Segment NewSegment(int32_t id) const;
};

}  // namespace tuvex
