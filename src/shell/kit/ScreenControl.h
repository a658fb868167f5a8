#pragma once
// A large button in the game's look whose tap runs action on a screen's component, as long as
// that component still exists.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

template <class S, class Action>
platform::UIButton* ScreenControl(platform::GameObject* parent, const std::string& name, const std::string& text,
                                  platform::Vector2 size, platform::Color color, S* screen, Action action) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  platform::Ref<S> self(screen);
  button->onClick.Add([self, action] {
    if (S* s = self.Get()) action(*s);
  });
  return button;
}

}  // namespace tuvex
