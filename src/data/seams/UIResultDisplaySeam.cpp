#include "data/seams/UIResultDisplaySeam.h"

namespace tuvex {

Seam<platform::GameObject*(const Segment&, platform::GameObject*)> UIResultDisplaySeam::place{
    "UIResultDisplay.Place", "called before the results screen registered it: no result panel placed"};

platform::GameObject* UIResultDisplaySeam::Place(const Segment& segment, platform::GameObject* parent) {
  return place.Ask(nullptr, segment, parent);
}

}  // namespace tuvex
