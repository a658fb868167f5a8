#include "data/show/SegmentSO.h"

namespace tuvex {

bool SegmentSO::ReadFields(platform::XmlRecord& record) {
  record.ReadEnum("segmentType", segmentType, Segment::kSegmentTypeNames);
  record.ReadEnum("segmentFilter", segmentFilter, kCardFilterNames);
  record.Read("isTournamentMatch", isTournamentMatch);
  record.Read("isEliminationMatch", isEliminationMatch);
  record.ReadEnum("segmentTournament", segmentTournament, Segment::kTournamentNames);
  record.Read("isTitleMatch", isTitleMatch);
  record.ReadEnum("titleMatchType", titleMatchType, Segment::kTitleMatchTypeNames);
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
