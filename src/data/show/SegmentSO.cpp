/*
 * Loads a segment template from an XML record and turns it into a bookable segment. ReadFields
 * fills the settings, and NewSegment copies them by value into a fresh Segment, so one template
 * can yield many segments.
 */
#include "data/show/SegmentSO.h"

namespace tuvex {

bool SegmentSO::ReadFields(platform::XmlRecord& record) {
  record.ReadEnum("segmentType", segmentType, Segment::SEGMENT_TYPE_NAMES);
  record.ReadEnum("segmentFilter", segmentFilter, CARD_FILTER_NAMES);
  record.Read("isTournamentMatch", isTournamentMatch);
  record.Read("isEliminationMatch", isEliminationMatch);
  record.ReadEnum("segmentTournament", segmentTournament, Segment::TOURNAMENT_NAMES);
  record.Read("isTitleMatch", isTitleMatch);
  record.ReadEnum("titleMatchType", titleMatchType, Segment::TITLE_MATCH_TYPE_NAMES);
  // The reads above run unconditionally; their outcome is asked for once, here.
  return !record.Failed();
}

Segment SegmentSO::NewSegment(int32_t id) const {
  Segment seg;
  seg.id = id;
  seg.segmentType = segmentType;
  seg.segmentFilter = segmentFilter;
  seg.isTournamentMatch = isTournamentMatch;
  seg.isEliminationMatch = isEliminationMatch;
  seg.segmentTournament = segmentTournament;
  seg.isTitleMatch = isTitleMatch;
  seg.titleMatchType = titleMatchType;
  seg.isPendingSetup = true;
  return seg;
}

}  // namespace tuvex
