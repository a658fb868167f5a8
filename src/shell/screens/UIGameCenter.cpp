#include "shell/screens/UIGameCenter.h"

#include "data/seams/UIGameCenterSeam.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"

namespace tuvex {

void UIGameCenter::Restart() {
  platform::Log("the player restarts the game after losing the account");
  StartupSteps::Reconnect();
}

void UIGameCenter::AnswerReconnectLabel() {
  // The answer outlives a scene that is loaded again: it writes to the label of the screen that
  // registered last, and only while that screen is there.
  UIGameCenterSeam::reconnectLabel.Register([target = reconnectLabel](std::string_view text) {
    platform::UILabel* shown = target.Get();
    if (!shown) {
      platform::LogWarning("The lost-connection screen is gone: its text is not shown");
      return;
    }
    shown->SetText(std::string(text));
  });
}

}  // namespace tuvex
