#pragma once
// What the show model asks of the show setup screen (UIShowSetup), which sits above the game
// data: the week being booked. The screen registers its answer when it starts; until then the
// question is logged once and answered "no week is being booked", which holds while it is shut.
#include <functional>
#include <optional>

#include "data/show/Week.h"

namespace tuvex {

class UIShowSetupSeam {
 public:
  // UIShowSetup::week: the week being booked, none when no week is.
  static std::optional<Week> BookedWeek();

  static void Register(std::function<std::optional<Week>()> week);
  static void Unregister();
};

}  // namespace tuvex
