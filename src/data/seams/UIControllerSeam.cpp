#include "data/seams/UIControllerSeam.h"

#include "platform/core/Log.h"

namespace tuvex {
namespace {

struct Answers {
  std::function<bool()> isCurrentOtherFed;
  std::function<bool()> isPreviousMic;
  bool warnedOtherFed = false;
  bool warnedPreviousMic = false;
};

Answers& State() {
  static Answers answers;
  return answers;
}

bool Ask(const std::function<bool()>& answer, bool& warned, const char* question) {
  if (answer) return answer();
  if (!warned) {
    warned = true;
    platform::Log("UIController.{} asked before the screen manager started: no", question);
  }
  return false;
}

}  // namespace

bool UIControllerSeam::IsCurrentOtherFed() {
  return Ask(State().isCurrentOtherFed, State().warnedOtherFed, "IsCurrentOtherFed");
}

bool UIControllerSeam::IsPreviousMic() {
  return Ask(State().isPreviousMic, State().warnedPreviousMic, "IsPreviousMic");
}

void UIControllerSeam::Register(std::function<bool()> isCurrentOtherFed, std::function<bool()> isPreviousMic) {
  State().isCurrentOtherFed = std::move(isCurrentOtherFed);
  State().isPreviousMic = std::move(isPreviousMic);
}

void UIControllerSeam::Unregister() { State() = Answers{}; }

}  // namespace tuvex
