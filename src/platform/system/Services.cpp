/*
 * Holds a queue of callbacks, the headless flag and a replaceable wall clock in one shared state.
 * Other services add answers with Post, and DrainPending runs them in posting order, then fires
 * due notifications and reaps link launchers. The state has no lock, so posting and draining
 * belong on one thread.
 */
#include "platform/system/Services.h"

#include <chrono>
#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/system/Links.h"
#include "platform/system/Notifications.h"

namespace platform {
namespace {

struct ServicesState {
  std::vector<Services::Callback> pending;
  bool headless = false;
  std::function<int64_t()> clock;
};

ServicesState& State() {
  static ServicesState state;
  return state;
}

void RunGuarded(const Services::Callback& callback) {
  try {
    // Catching here lets the remaining callbacks of the pass run after one throws.
    callback();
  } catch (const std::exception& e) {
    LogError("exception in a service callback: {}", e.what());
  } catch (...) {
    LogError("unknown exception in a service callback");
  }
}

}  // namespace

void Services::Post(Callback callback) {
  // Empty callbacks are dropped, since calling an empty std::function throws.
  if (callback) State().pending.push_back(std::move(callback));
}

void Services::DrainPending(const Runner& run) {
  // Swapped out first: a callback that posts again is answered next frame, never in this pass.
  std::vector<Callback> due;
  due.swap(State().pending);
  for (const Callback& callback : due) {
    if (run)
      run(callback);
    else
      RunGuarded(callback);
  }
  // Runs after the callbacks, so a notification they schedule for the current second or earlier is
  // delivered in this same pass.
  Notifications::FireDue(WallClockNow());
  Links::ReapLaunchers();
}

std::size_t Services::PendingCount() { return State().pending.size(); }

void Services::ClearPending() { State().pending.clear(); }

void Services::SetHeadless(bool headless) { State().headless = headless; }

bool Services::IsHeadless() { return State().headless; }

void Services::SetWallClock(std::function<int64_t()> clock) { State().clock = std::move(clock); }

int64_t Services::WallClockNow() {
  if (State().clock) return State().clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
