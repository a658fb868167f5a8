#pragma once
// Which panel template shows which kind of segment. Every screen that lists results keeps a list
// of these and places a segment with the first entry of its kind: a copy of the template under
// the list, given the segment and filled.
#include <vector>

#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "results/UIResultDisplay.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class ResultsTypeDisplay {
 public:
  Segment::SegmentType resultType = Segment::SegmentType::MATCH;
  platform::Ref<UIResultDisplay> resultDisplay;

  // The first template for the kind, or null (logged) when the list has none.
  static UIResultDisplay* TemplateFor(const std::vector<ResultsTypeDisplay>& displays, Segment::SegmentType type);
  // A filled copy of the kind's template under parent, showing the segment itself; null when the
  // kind has no template.
  static UIResultDisplay* Place(const std::vector<ResultsTypeDisplay>& displays, Segment& segment,
                                platform::GameObject* parent);
  // The same over a copy of a segment that the caller only reads.
  static UIResultDisplay* PlaceCopy(const std::vector<ResultsTypeDisplay>& displays, const Segment& segment,
                                    platform::GameObject* parent);
  // A copy placed in a band lower than the panel (the calendar's overview): the panel is scaled
  // down whole inside a holder of the band's height, which is what is returned.
  static platform::GameObject* PlaceCopyFitted(const std::vector<ResultsTypeDisplay>& displays,
                                               const Segment& segment, platform::GameObject* parent);

 private:
  static UIResultDisplay* Copy(const std::vector<ResultsTypeDisplay>& displays, Segment::SegmentType type,
                               platform::GameObject* parent);
};

}  // namespace tuvex
