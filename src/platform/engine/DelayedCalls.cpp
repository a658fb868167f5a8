/*
 * Keeps a list of named calls and fires the due ones from RunPass, in the order they were added.
 * An entry holds its owner's life token, so a destroyed owner shows as a null target. Cancelling
 * only marks an entry; RunPass drops marked and ownerless ones at its end.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {
constexpr double TIME_SLACK = 1e-6;
// A repeating call that fell far behind (a huge time scale) catches up at most this much a frame.
constexpr int MAX_CATCH_UP = 100;
}  // namespace

bool DelayedCalls::Add(Component* owner, std::string_view name, double first, double period, bool repeating) {
  if (!owner || !owner->IsAlive()) return false;
  if (!OperationTable::Has(*owner, name)) {
    LogWarning("delayed call refused: no operation {} on {}", name, owner->Path());
    return false;
  }
  Call call;
  call.owner = owner->Token();
  call.name = std::string(name);
  // A negative delay counts as 0. The due time is in game time, so a time scale of 0 holds the
  // call back.
  call.due = Time() + std::max(first, 0.0);
  call.period = period;
  call.repeating = repeating;
  call.pass = 0;
  calls_.push_back(std::move(call));
  // Not fired in a pass already under way.
  calls_.back().pass = firing_ ? UINT64_MAX : 0;
  return true;
}

bool DelayedCalls::CallLater(Component* owner, std::string_view name, double delay) {
  return Add(owner, name, delay, -1, false);
}

bool DelayedCalls::CallRepeating(Component* owner, std::string_view name, double first, double period) {
  return Add(owner, name, first, period, true);
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
  if (!owner) return;
  // Entries are marked and left in place, because a cancel may come from an operation that RunPass
  // is just calling while it walks the list by index.
  for (auto& call : calls_) {
    if (call.owner.get() == owner->Token().get() && call.name == name) call.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Component* owner) {
  if (!owner) return;
  for (auto& call : calls_) {
    if (call.owner.get() == owner->Token().get()) call.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) const {
  if (!owner) return false;
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.owner->target && call.owner.get() == owner->Token().get() &&
           (name.empty() || call.name == name);
  });
}

std::size_t DelayedCalls::Count() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled && c.owner->target; }));
}

void DelayedCalls::RunPass(uint64_t pass) {
  firing_ = true;
  const double now = Time();
  // By index: a call may schedule more (they wait for the next pass).
  const std::size_t n = calls_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A repeating call fires once for each period that has passed: due at 1.0 with period 0.5, at
    // time 2.0 it fires for 1.0, 1.5 and 2.0, then waits for 2.5.
    for (int fired = 0; fired < MAX_CATCH_UP; ++fired) {
      Call& call = calls_[i];
      if (call.cancelled || !call.owner->target) break;
      if (call.pass == UINT64_MAX || call.pass >= pass) break;
      if (now + TIME_SLACK < call.due) break;
      auto* owner = static_cast<Component*>(call.owner->target);
      // The name is copied because the operation may schedule calls and so move the vector's
      // entries; the reference taken above must not be used after Invoke.
      const std::string name = call.name;
      if (!call.repeating) {
        // Marked before the operation runs, so that inside it IsPending no longer counts this call
        // and it can schedule itself anew.
        call.cancelled = true;
      } else if (call.period > 0) {
        call.due += call.period;
      } else {
        call.pass = pass;  // every frame
      }
      OperationTable::Invoke(*owner, name);
      if (!calls_[i].repeating) break;
    }
  }
  // Calls added during this pass now get its number, which makes them eligible from the next
  // higher pass on.
  for (std::size_t i = n; i < calls_.size(); ++i) {
    if (calls_[i].pass == UINT64_MAX) calls_[i].pass = pass;
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner->target; });
  firing_ = false;
}

}  // namespace platform
