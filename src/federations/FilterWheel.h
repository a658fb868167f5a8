#pragma once
// The filter wheels of the two draft screens: a vertical looping wheel of filter names on a steel
// panel, clipped to it, whose centred name is drawn gold. A screen listens to the wheel's
// selection and puts it back on its first name each time it opens.
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class ListPositionCtrl;

class FilterWheel {
 public:
  static constexpr float LABEL_SIZE = 40;
  static constexpr float LABEL_MIN_SIZE = 32;

  // A wheel of the labels in a panel of that size under parent (anchored at its top centre).
  static ListPositionCtrl* Create(platform::GameObject* parent, const std::string& name,
                                  const std::vector<std::string>& labels, platform::Vector2 at, platform::Vector2 size);
  // Stops every slide and brings the first label back to the middle, without a selection.
  static void Reset(ListPositionCtrl* wheel);
  // Moves the wheel on by one label and reports the label that comes to the middle, as a tap does.
  static void Step(ListPositionCtrl* wheel);
};

}  // namespace tuvex
