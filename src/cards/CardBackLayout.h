#pragma once
// The drawn pieces every back template is made of: the card-sized panel with its rim, the
// picture that makes the entrance, text lines and captioned value rows, laid out in the 440 x
// 616 card so that texts stay legible at phone size.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardBackLayout {
 public:
  struct Panel {
    platform::GameObject* root = nullptr;
    platform::GameObject* inside = nullptr;
  };

  static constexpr float LINE = 32;
  static constexpr float SMALL = 32;
  // The emblem's side, and the width and centre of the lines that stand beside it at the top.
  static constexpr float EMBLEM = 130;
  static constexpr float BESIDE_WIDTH = 250;
  static constexpr float BESIDE_X = -70;
  // The highest row below the emblem.
  static constexpr float BELOW_EMBLEM = 128;

  // A stretched back panel named name under parent, its body coloured like the kind's field.
  static Panel Make(platform::GameObject* parent, const std::string& name, platform::Color field);
  // The picture of the back, faded out until its entrance brings it in.
  static platform::UIImage* Picture(platform::GameObject* inside, const std::string& name, float x, float y, float w,
                                    float h);
  // The card's emblem in the body's top-right corner, inside the rim and clear of the lines
  // beside it: it rests there at local x restX, where the side entrance ends.
  static platform::UIImage* Emblem(platform::GameObject* inside, const std::string& name, float restX);
  // A text line centred at (x, y) from the body's centre, w wide.
  static platform::UILabel* Line(platform::GameObject* inside, const std::string& name, float x, float y, float w,
                                 float size = LINE, bool wrap = false);
  // A caption on the left and its value on the right, on one row at y; returns the value.
  static platform::UILabel* Row(platform::GameObject* inside, const std::string& caption, const std::string& name,
                                float y);
  // A control over the whole row at y that the back's handler is bound to.
  static platform::UIButton* Control(platform::GameObject* inside, const std::string& name, const std::string& text,
                                     float y);
};

}  // namespace tuvex
