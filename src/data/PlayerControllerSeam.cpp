#include "data/PlayerControllerSeam.h"

#include <set>

#include "platform/Log.h"

namespace tuvex {
namespace {

struct State {
  PlayerControllerSeam::Answers answers;
  std::set<std::string, std::less<>> warned;
};

State& Current() {
  static State state;
  return state;
}

void WarnOnce(std::string_view question) {
  if (Current().warned.emplace(question).second)
    platform::Log("PlayerController.{} asked before the player state exists: nothing owned yet", question);
}

}  // namespace

bool PlayerControllerSeam::IsOwned(int32_t cardId) {
  if (Current().answers.IsOwned) return Current().answers.IsOwned(cardId);
  WarnOnce("IsOwned");
  return false;
}

bool PlayerControllerSeam::IsInOtherFed(int32_t characterNumber) {
  if (Current().answers.IsInOtherFed) return Current().answers.IsInOtherFed(characterNumber);
  WarnOnce("IsInOtherFed");
  return false;
}

bool PlayerControllerSeam::IsInOtherDraft(int32_t characterNumber) {
  if (Current().answers.IsInOtherDraft) return Current().answers.IsInOtherDraft(characterNumber);
  WarnOnce("IsInOtherDraft");
  return false;
}

bool PlayerControllerSeam::IsHardcoreSwitched(int32_t cardId) {
  if (Current().answers.IsHardcoreSwitched) return Current().answers.IsHardcoreSwitched(cardId);
  WarnOnce("HardcoreSwitch");
  return false;
}

std::optional<int32_t> PlayerControllerSeam::FinisherLevel(std::string_view key) {
  if (Current().answers.FinisherLevel) return Current().answers.FinisherLevel(key);
  WarnOnce("MyFinishers");
  return std::nullopt;
}

void PlayerControllerSeam::Register(Answers answers) { Current().answers = std::move(answers); }

void PlayerControllerSeam::Unregister() { Current() = State{}; }

}  // namespace tuvex
