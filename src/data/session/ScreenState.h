#pragma once
// What the rules read of the screens above them: whether the rival federations' results are the
// current screen and the mic-spot setup the current or previous one (the screen manager writes
// both as it opens a screen), whether the collection screen has a card turned to its back, the
// belt pictures of each federation (filled with the look), and the pieces the cash animation
// draws with (the screen manager's own fields). Read before any screen has written it, it
// answers as while no screen is open: no, no belts, no cash pieces.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace tuvex {

class ScreenState {
 public:
  static ScreenState& Instance();

  // UIController::IsCurrentOtherFed: the rival federations' results screen is current.
  bool isCurrentOtherFed = false;
  // UIController::IsPreviousMic: the current or previous screen is the mic-spot setup.
  bool isPreviousMic = false;
  // UICards::isFlip: a card of the collection screen is turned to its back.
  bool isFlip = false;
  // UIController::fedBelts[federation].belts: belt pictures by federation, then by title type.
  std::vector<std::vector<std::string>> fedBelts;
  // UIController::cashImage and decashImage: the coin pictures copied for cash coming in and
  // going out; UIController::cashArea: where the coins and the floating amount are placed.
  platform::Ref<platform::GameObject> cashImage;
  platform::Ref<platform::GameObject> decashImage;
  platform::Ref<platform::RectTransform> cashArea;

  // The belt pictures of one federation by title type; empty for a federation without any.
  std::vector<std::string> FedBelts(int32_t federation) const;
};

}  // namespace tuvex
