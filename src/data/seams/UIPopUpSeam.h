#pragma once
// What the player state asks of the message pop-up (UIPopUp), which sits above it. The pop-up
// registers its answer when it starts; until then every message goes to the debug log instead,
// so that none is lost unseen.
#include <string_view>

#include "data/seams/Seam.h"

namespace tuvex {

class UIPopUpSeam {
 public:
  // UIPopUp: sets the message pop-up's text and shows it.
  static void ShowMessage(std::string_view message);

  static Seam<void(std::string_view)> showMessage;
};

}  // namespace tuvex
