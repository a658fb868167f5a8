#pragma once
// What the game root's server routines ask of the lost-connection screen (screen type
// GameCenter), which the shell builds: the text of the content loader's reconnect label, which
// that screen shows. The routines set the text first and then open the screen through the screen
// manager (UIControllerSeam::Open("GameCenter")). The shell registers the answer when it builds
// the screen; until then the text is logged once and kept nowhere, since no screen could show it.
#include <string_view>

#include "data/seams/Seam.h"

namespace tuvex {

class UIGameCenterSeam {
 public:
  // DataLoader.reconnectLabel: sets the reconnect label's text ("Lost connection to server.
  // Please restart your game.").
  static Seam<void(std::string_view)> reconnectLabel;
};

}  // namespace tuvex
