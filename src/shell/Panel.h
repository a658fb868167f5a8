#pragma once
// The base of every screen: the object the screen manager shows and hides, with its screen type
// and its fade group. Showing and hiding are immediate; a screen that wants a transition plays
// it itself.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/UIButton.h"
#include "shell/ScreenType.h"

namespace tuvex {

class Panel : public platform::Component {
 public:
  Panel() = default;
  Panel(const Panel&) = default;

  ScreenType screenType = ScreenType::Loading;
  // The fade group over everything the screen shows.
  platform::Ref<platform::CanvasGroup> canvas;
  // The control the phone's back key presses while this screen is on top; none for a screen
  // the back key leaves alone.
  platform::Ref<platform::UIButton> backButton;

  // Activates the screen, makes it interactive and fully opaque.
  void Open();
  // Makes it non-interactive and transparent, then deactivates it.
  void Close();
  void Deactivate();
  // What the phone's back key does on this screen: presses backButton when it can be pressed.
  // False when the key did nothing here.
  virtual bool OnBack();

  std::string TypeName() const override { return "Panel"; }
};

}  // namespace tuvex
