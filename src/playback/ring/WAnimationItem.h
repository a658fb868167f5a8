#pragma once
// One move played by two ring characters: an authored timeline under "Animations/", copied into
// the ring for each move of a match script. The manager queues these and reads which way each
// faces and what kind of move it is; the timeline and its characters come with the ring actors.
#include <string>

#include "platform/engine/Component.h"

namespace tuvex {

class WAnimationItem : public platform::Component {
 public:
  // What kind of move the item is, which decides how the next one joins it.
  enum class SequenceType { REGULAR = 0, DROP_OUT = 1, ATTACK_FROM_RING = 2, ATTACK_FROM_CORNER = 3, BACK_TO_RING = 4 };
  // What an item reports to the manager as it plays.
  enum class AnimationEvent { PLAY = 0, STOP = 1 };

  WAnimationItem() = default;
  WAnimationItem(const WAnimationItem&) = default;

  SequenceType sequenceType = SequenceType::REGULAR;

  // The horizontal scale of the item's object: negative when the move is played mirrored.
  float HorizontalScale() const;

  std::string TypeName() const override { return "WAnimationItem"; }
};

}  // namespace tuvex
