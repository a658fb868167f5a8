#pragma once
// A box that lies over the screens until the player closes it (the settings, the song list, the
// New Game+ question). The phone's back key presses the close control of the topmost open box,
// and where the box allows it a tap on its dim outside the box does the same. (The dim itself,
// ShellWidgets::Dimmer, puts the box on the modal layer above everything it covers.)
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class UIModal : public platform::Component {
 public:
  UIModal() = default;
  UIModal(const UIModal&) = default;

  // The control that closes the box: its own Close, No or OK button.
  platform::Ref<platform::UIButton> closeButton;

  // Makes root a box closed by close; with dim, a tap on that dim closes it too.
  static UIModal* Make(platform::GameObject* root, platform::UIButton* close, platform::UIImage* dim = nullptr);
  // The open box drawn above the others, or null when none is open.
  static UIModal* Topmost();
  // Presses the close control; false when there is none that takes a press.
  bool Close();

  std::string TypeName() const override { return "UIModal"; }
};

}  // namespace tuvex
