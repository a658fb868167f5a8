#pragma once
// A show template's segment slot in one line, for the tests that build their own templates.
#include "data/show/ShowSO.h"

namespace tuvex::test {

inline SegmentSO SegmentTemplate(Segment::SegmentType type, CardFilter filter = CardFilter::ALL, bool title = false,
                                 Segment::TitleMatchType belt = Segment::TitleMatchType::TAG) {
  SegmentSO seg;
  seg.segmentType = type;
  seg.segmentFilter = filter;
  seg.isTitleMatch = title;
  seg.titleMatchType = belt;
  return seg;
}

}  // namespace tuvex::test
