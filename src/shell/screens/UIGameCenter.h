#pragma once
// The lost-connection screen: shown when another device has taken the player's account, with
// the content loader's reconnect label, whose text the server routines set just before they
// open it. Play cannot go on from here; its one button restarts the game, whose start-up then
// claims or restores the account for this device.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UIGameCenter : public Panel {
 public:
  // Under the reconnect label: why play stopped.
  static constexpr const char* HINT = "This account was saved from another device.";

  UIGameCenter() = default;
  UIGameCenter(const UIGameCenter&) = default;

  // Builds the screen (hidden) under parent and answers the reconnect label's text for it.
  static UIGameCenter* Build(platform::GameObject* parent);

  platform::Ref<platform::UILabel> reconnectLabel;
  platform::Ref<platform::UIButton> restartButton;

  // The restart button's handler: start-up runs anew.
  void Restart();
  // Makes this screen's label the one the reconnect label's text is written to.
  void AnswerReconnectLabel();

  std::string TypeName() const override { return "UIGameCenter"; }
};

}  // namespace tuvex
