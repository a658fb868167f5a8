#include "data/seams/UIControllerSeam.h"

#include "platform/core/Log.h"

namespace tuvex {

Seam<bool()> UIControllerSeam::isCurrentOtherFed{"UIController.IsCurrentOtherFed",
                                                 "asked before the screen manager started: no"};
Seam<bool()> UIControllerSeam::isPreviousMic{"UIController.IsPreviousMic",
                                             "asked before the screen manager started: no"};
Seam<std::vector<std::string>(int32_t)> UIControllerSeam::fedBelts{
    "UIController.fedBelts", "asked before its screen registered: answered as with no screen open"};
Seam<void(std::string_view)> UIControllerSeam::open{"UIController.Open",
                                                    "called before the screen manager registered it"};
Seam<platform::GameObject*()> UIControllerSeam::cashImage{"UIController.cashImage",
                                                          "asked before the screen manager registered it: none"};
Seam<platform::GameObject*()> UIControllerSeam::decashImage{"UIController.decashImage",
                                                            "asked before the screen manager registered it: none"};
Seam<platform::Transform*()> UIControllerSeam::cashArea{"UIController.cashArea",
                                                        "asked before the screen manager registered it: none"};

bool UIControllerSeam::IsCurrentOtherFed() { return isCurrentOtherFed.Ask(false); }

bool UIControllerSeam::IsPreviousMic() { return isPreviousMic.Ask(false); }

std::vector<std::string> UIControllerSeam::FedBelts(int32_t federation) { return fedBelts.Ask({}, federation); }

void UIControllerSeam::Open(std::string_view screenType) {
  // Every skipped screen is logged by name: each one is a step of the player's flow left out.
  if (!open.IsRegistered())
    return platform::Log("UIController.Open({}) called before the screen manager registered it: skipped", screenType);
  open.Call(screenType);
}

platform::GameObject* UIControllerSeam::CashImage() { return cashImage.Ask(nullptr); }

platform::GameObject* UIControllerSeam::DecashImage() { return decashImage.Ask(nullptr); }

platform::Transform* UIControllerSeam::CashArea() { return cashArea.Ask(nullptr); }

}  // namespace tuvex
