#include "data/seams/UITutorialSeam.h"

#include "platform/core/Log.h"

namespace tuvex {
namespace {

struct State {
  std::function<bool()> isTutorial;
  bool warned = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

bool UITutorialSeam::IsTutorial() {
  if (Current().isTutorial) return Current().isTutorial();
  if (!Current().warned) {
    Current().warned = true;
    platform::Log("UITutorial.isTutorial asked before the tutorial started: not running");
  }
  return false;
}

void UITutorialSeam::Register(std::function<bool()> isTutorial) { Current().isTutorial = std::move(isTutorial); }

void UITutorialSeam::Unregister() { Current() = State{}; }

}  // namespace tuvex
