/*
 * Answers two questions through callbacks kept in one function-local state, with false or an empty
 * list while a callback is empty.
 */
#include "data/seams/FlavorScreenSeam.h"

#include <set>
#include <string_view>

#include "platform/core/Log.h"

namespace tuvex {
namespace {

struct State {
  std::function<bool()> isCrossover;
  std::function<std::vector<std::string>(int32_t)> fedBelts;
  std::set<std::string, std::less<>> warned;
};

State& Current() {
  static State state;
  return state;
}

void WarnOnce(std::string_view question) {
  // emplace reports true only when the question is new to the set, so a repeated question adds no
  // second log line.
  if (Current().warned.emplace(question).second)
    platform::Log("{} asked before its screen registered: answered as with no screen open", question);
}

}  // namespace

bool FlavorScreenSeam::IsCrossover() {
  if (Current().isCrossover) return Current().isCrossover();
  WarnOnce("UIShowSetup.IsCrossover");
  return false;
}

std::vector<std::string> FlavorScreenSeam::FedBelts(int32_t federation) {
  if (Current().fedBelts) return Current().fedBelts(federation);
  WarnOnce("UIController.fedBelts");
  return {};
}

// Both callbacks are replaced together; an empty function passed for one leaves that question
// unanswered.
void FlavorScreenSeam::Register(std::function<bool()> isCrossover,
                                std::function<std::vector<std::string>(int32_t)> fedBelts) {
  Current().isCrossover = std::move(isCrossover);
  Current().fedBelts = std::move(fedBelts);
}

// Assigning a fresh State empties warned too, so later unanswered questions are logged again.
void FlavorScreenSeam::Unregister() { Current() = State{}; }

}  // namespace tuvex
