#pragma once
// A card face with no card bound to it, as the reveal and tutorial panels show one: it turns to
// a blank back and back again, swapping faces part of the way through each turn.
#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class Placeholder : public platform::Component {
 public:
  static constexpr double TURN_TIME = 0.5;
  static constexpr double SWAP_AT = 0.35;

  Placeholder() = default;
  Placeholder(const Placeholder&) = default;

  platform::Ref<platform::UIImage> cardImage;
  platform::Ref<platform::RectTransform> back;
  platform::Tween tweener;

  // Face up at once, the back hidden.
  void Reset();
  // Turns to the blank back.
  void Flip();
  // Turns to the face again.
  void Back();

  std::string TypeName() const override { return "Placeholder"; }

 private:
  void Turn(float degrees, bool showBack);
  bool swapped_ = false;
};

}  // namespace tuvex
