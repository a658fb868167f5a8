#include "data/seams/UIShowSetupSeam.h"

#include "platform/core/Log.h"

namespace tuvex {
namespace {

struct State {
  std::function<std::optional<Week>()> week;
  bool warned = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

std::optional<Week> UIShowSetupSeam::BookedWeek() {
  if (Current().week) return Current().week();
  if (!Current().warned) {
    Current().warned = true;
    platform::Log("UIShowSetup.week asked before the show setup started: no week is being booked");
  }
  return std::nullopt;
}

void UIShowSetupSeam::Register(std::function<std::optional<Week>()> week) { Current().week = std::move(week); }

void UIShowSetupSeam::Unregister() { Current() = State{}; }

}  // namespace tuvex
