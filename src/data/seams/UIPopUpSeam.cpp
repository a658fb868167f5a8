#include "data/seams/UIPopUpSeam.h"

#include "platform/core/Log.h"

namespace tuvex {

Seam<void(std::string_view)> UIPopUpSeam::showMessage{"UIPopUp", "is not registered"};

void UIPopUpSeam::ShowMessage(std::string_view message) {
  // Logged every time with its text: the message is what the player would have read.
  if (!showMessage.IsRegistered()) return platform::Log("UIPopUp is not registered; its message was: {}", message);
  showMessage.Call(message);
}

}  // namespace tuvex
