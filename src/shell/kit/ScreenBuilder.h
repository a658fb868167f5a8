#pragma once
// The one way a screen is built. The root is stretched over the screens' parent with its fade
// group and is hidden before anything else is added, so that no part of the screen (its own
// component among them) wakes or enables before the screen first opens; every screen is built in
// that one order. The builder lays the title band and the bottom row of controls, and Screen adds
// the screen's component wired to its type, its fade group and the control the back key presses.
#include <string>

#include "platform/core/Vector2.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "shell/ScreenType.h"

namespace tuvex {

class ScreenBuilder {
 public:
  // The hidden root, named name, under parent.
  ScreenBuilder(platform::GameObject* parent, const std::string& name);

  platform::GameObject* Root() const { return root_; }

  // The screen's title in a band across the top, fromTop below the top edge.
  platform::UILabel* Title(const std::string& text, float fromTop = 180, float height = 150, float side = 40);
  // A control on the bottom row, fromBottom above the bottom edge of parent and `across` right of
  // its centre (a row of two sets them apart).
  platform::UIButton* BottomButton(platform::GameObject* parent, const std::string& name, const std::string& text,
                                   platform::Vector2 size, platform::Color color, float fromBottom, float across = 0);
  // The control the phone's back key presses while the screen is on top.
  void BackKey(platform::UIButton* button) { back_ = button; }

  // Adds the screen's component and wires its type, fade group and back control.
  template <class S>
  S* Screen(ScreenType type) {
    auto* screen = root_->AddComponent<S>();
    screen->screenType = type;
    screen->canvas = group_;
    if (back_) screen->backButton = back_;
    return screen;
  }

 private:
  platform::GameObject* root_ = nullptr;
  platform::CanvasGroup* group_ = nullptr;
  platform::UIButton* back_ = nullptr;
};

}  // namespace tuvex
