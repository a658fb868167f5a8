#include "data/seams/UIControllerSeam.h"

#include "platform/core/Log.h"

namespace tuvex {

Seam<void(std::string_view)> UIControllerSeam::open{"UIController.Open",
                                                    "called before the screen manager registered it"};

void UIControllerSeam::Open(std::string_view screenType) {
  // Every skipped screen is logged by name: each one is a step of the player's flow left out.
  if (!open.IsRegistered())
    return platform::Log("UIController.Open({}) called before the screen manager registered it: skipped", screenType);
  open.Call(screenType);
}

}  // namespace tuvex
