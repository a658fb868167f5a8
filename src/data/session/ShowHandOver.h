#pragma once
// What the show board hands to the show player: the show about to be played, the month's show
// type, the three layers of the show's logo, and whether playback runs as the quick-simulation
// view. The board writes it before it opens the playback; the playback reads it when it starts.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/assets/Sprite.h"

namespace tuvex {

class Show;

class ShowHandOver {
 public:
  using Picture = std::shared_ptr<const platform::Sprite>;

  static ShowHandOver& Instance();

  std::shared_ptr<Show> show;
  int32_t p4v = 0;
  Picture showImageA;
  Picture showImageB;
  Picture showImageC;
  // Set by the settings switch and the sound manager's start-up; none before either ran.
  std::optional<bool> isQuick;

  // Playback runs as the quick-simulation view: the switch's value, or the stored setting
  // ("QuickSim", on by default) while nothing has set it.
  static bool IsQuick();
};

}  // namespace tuvex
