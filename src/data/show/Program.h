#pragma once
// One monthly programme (a storyline): its name, its description texts and the links that seat
// a week's winner or slot card, or a belt's holder, into a later segment. Content, never saved.
#include <string>
#include <vector>

#include "data/show/Segment.h"
#include "platform/core/Random.h"

namespace tuvex {

class Program {
 public:
  // One link of the programme. x = week number, y = segment id, z = card slot; a `from` of all
  // zeros means the link seats the current holder of whereTitle.
  struct Month {
    std::string description;
    Segment::TitleMatchType whereTitle = Segment::TitleMatchType::TAG;
    platform::Vector3f from;
    platform::Vector3f where;
  };

  std::string name;
  std::string original;
  // Replaces `original` inside descriptions for the second brand.
  std::string second;
  std::vector<Month> segments;
};

}  // namespace tuvex
