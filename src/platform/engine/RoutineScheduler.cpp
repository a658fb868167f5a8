/*
 * Drives coroutines on behalf of their owners. Start runs the first segment at once; after each
 * segment AfterStep either finishes the routine or has Suspend store what it waits for, and later
 * passes resume the routines that IsReady lets through. Finish releases the coroutine and stops
 * its nested routines, while the state itself stays listed until Compact. Callbacks can start or
 * stop routines at nearly every step, so the order of state changes matters throughout.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Lets a timed wait end despite rounding: 0.9999995 seconds elapsed already satisfies a wait of 1.
constexpr double TIME_SLACK = 1e-6;

bool OwnerActive(const RoutineState& state) {
  Object* owner = state.owner ? state.owner->target : nullptr;
  if (!owner) return false;
  GameObject* object = owner->OwningObject();
  return object && object->IsAlive() && object->ActiveInHierarchy();
}

std::string Describe(const RoutineState& state) {
  return state.name.empty() ? std::string("routine") : "routine " + state.name;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Object* owner, std::string name, Routine routine) {
  if (!routine.Valid()) {
    LogWarning("StartRoutine: empty routine {}", name);
    return {};
  }
  if (!owner || !owner->IsAlive()) {
    LogWarning("StartRoutine {} refused: the owner is destroyed", name);
    return {};
  }
  GameObject* object = owner->OwningObject();
  if (!object || !object->ActiveInHierarchy()) {
    LogWarning("StartRoutine {} refused: {} is inactive", name, owner->Path());
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->id = nextId_++;
  state->name = std::move(name);
  state->owner = owner->Token();
  // The state owns the coroutine from here on, and Finish is what destroys it.
  state->coroutine = routine.Release();
  routines_.push_back(state);
  // Listed before it first runs, so the first segment can already be found by Stop. The routine
  // may have ended by the time the handle is returned.
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  // While this is set, Finish leaves the coroutine alone, because destroying one in the middle of
  // its own segment is undefined.
  state->executing = true;
  auto& promise = state->coroutine.promise();
  // Reset before each segment, so that AfterStep can tell whether this segment reached a co_await.
  promise.hasPending = false;
  Object* where = state->owner->target;
  const bool ok = ErrorBoundary::Run(Describe(*state), where, [&] {
    state->coroutine.resume();
    // The promise caught the exception inside the coroutine; rethrowing it here lets the boundary
    // see it and report failure.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  });
  state->executing = false;
  if (!ok && state->IsRunning()) {
    // The exception ended the routine; its awaiters go on as if it had returned.
    Finish(state, RoutineState::Status::FAILED);
    return;
  }
  AfterStep(state);
}

void RoutineScheduler::AfterStep(const std::shared_ptr<RoutineState>& state) {
  // The routine was stopped during its own segment, which only recorded the status; this second
  // Finish does the cleanup.
  if (state->status == RoutineState::Status::STOPPED) {
    Finish(state, RoutineState::Status::STOPPED);
    return;
  }
  if (!state->coroutine || state->coroutine.done()) {
    Finish(state, RoutineState::Status::DONE);
    return;
  }
  if (!state->coroutine.promise().hasPending) {
    // Can only happen if an error escaped mid-segment; the routine cannot go on.
    Finish(state, RoutineState::Status::FAILED);
    return;
  }
  Suspend(state);
}

void RoutineScheduler::Suspend(const std::shared_ptr<RoutineState>& state) {
  state->wait = std::move(state->coroutine.promise().pending);
  // IsReady demands a later pass than the one stamped here: a routine that suspends in pass 7
  // resumes in pass 8 at the earliest. The end-of-frame passes have their own counter for the same
  // purpose.
  state->waitPass = pass_;
  state->waitEndPass = endPass_;
  const int64_t frame = FrameCount();
  state->minFrame = 0;
  Wait& wait = state->wait;
  switch (wait.kind) {
    case Wait::Kind::NEXT_FRAME: state->minFrame = frame + 1; break;
    case Wait::Kind::SECONDS:
      state->waitStart = Time();
      // A wait of zero or less still gives up one frame, so a loop around it cannot run forever
      // within a pass.
      if (wait.seconds <= 0) state->minFrame = frame + 1;
      break;
    case Wait::Kind::REALTIME:
      state->waitStart = RealtimeSinceStartup();
      if (wait.seconds <= 0) state->minFrame = frame + 1;
      break;
    case Wait::Kind::END_OF_FRAME:
    case Wait::Kind::UNTIL: break;
    case Wait::Kind::NESTED: {
      // The nested routine runs as part of this one, under the same owner.
      std::shared_ptr<Routine> nested = std::move(wait.nested);
      wait.kind = Wait::Kind::ROUTINE;
      Object* owner = state->owner->target;
      RoutineHandle child;
      // Start runs the child's first segment right here, before this routine's wait is complete. A
      // refused or empty child leaves an empty handle, which is treated below as already ended.
      if (owner && nested && nested->Valid()) child = Start(owner, state->name, std::move(*nested));
      wait.routine = child.State();
      if (wait.routine) state->nested.push_back(wait.routine);
      [[fallthrough]];
    }
    case Wait::Kind::ROUTINE:
      if (!wait.routine || !wait.routine->IsRunning()) {
        // Ended without suspending: resume next frame, so that await loops cannot spin.
        state->minFrame = frame + 1;
      } else {
        // This list only speeds up the wake-up within a frame pass; IsReady also checks the
        // awaited routine itself.
        wait.routine->awaiters.push_back(state);
      }
      break;
  }
}

// May run twice for one routine: when it is stopped from inside its own segment, the first call
// records the status and returns, and AfterStep makes the second. DONE and FAILED are final and
// are not overwritten.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state, RoutineState::Status status) {
  if (state->status == RoutineState::Status::RUNNING || state->status == RoutineState::Status::STOPPED) {
    state->status = status;
  }
  if (state->executing) return;  // the frame goes once the running segment returns
  // The handle is emptied before destroy, since destructors of the coroutine's locals can lead
  // back here and must not destroy it again.
  if (auto coroutine = std::exchange(state->coroutine, {})) {
    coroutine.destroy();
  }
  state->wait = Wait{};
  for (auto& weak : std::exchange(state->nested, {})) {
    if (auto nested = weak.lock()) StopState(nested);
  }
  for (auto& weak : std::exchange(state->awaiters, {})) {
    // Outside a frame pass nothing is queued; the next frame pass finds the awaiters through
    // IsReady.
    if (inFramePass_) readyNow_.push_back(weak);
  }
}

void RoutineScheduler::StopState(const std::shared_ptr<RoutineState>& state) {
  if (!state->IsRunning()) return;
  state->status = RoutineState::Status::STOPPED;
  Finish(state, RoutineState::Status::STOPPED);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle.State()) StopState(handle.State());
}

void RoutineScheduler::Stop(const Object* owner, std::string_view name) {
  if (!owner) return;
  // Works on a copy, because stopping destroys coroutine locals, whose destructors may change
  // routines_.
  const auto routines = routines_;
  for (const auto& state : routines) {
    // Names need not be unique: every running namesake of this owner stops. Nested routines carry
    // their parent's name, and an empty name matches the unnamed ones.
    if (state->IsRunning() && state->owner.get() == owner->Token().get() && state->name == name) StopState(state);
  }
}

void RoutineScheduler::StopAll(const Object* owner) {
  if (!owner) return;
  const auto routines = routines_;
  for (const auto& state : routines) {
    if (state->IsRunning() && state->owner.get() == owner->Token().get()) StopState(state);
  }
}

void RoutineScheduler::StopInactiveOwners() {
  const auto routines = routines_;
  for (const auto& state : routines) {
    // A destroyed owner counts as inactive too.
    if (state->IsRunning() && !OwnerActive(*state)) StopState(state);
  }
}

void RoutineScheduler::StopEverything() {
  const auto routines = routines_;
  for (const auto& state : routines) StopState(state);
  Compact();
}

bool RoutineScheduler::IsReady(const std::shared_ptr<RoutineState>& state, bool endOfFrame) {
  if (!state->IsRunning() || state->executing || !state->coroutine) return false;
  const Wait& wait = state->wait;
  // End-of-frame waits are settled here alone, so the frame pass never resumes them.
  if (wait.kind == Wait::Kind::END_OF_FRAME) return endOfFrame && endPass_ > state->waitEndPass;
  if (endOfFrame || pass_ <= state->waitPass || FrameCount() < state->minFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::NEXT_FRAME: return true;
    case Wait::Kind::SECONDS: return wait.seconds <= 0 || Time() - state->waitStart + TIME_SLACK >= wait.seconds;
    case Wait::Kind::REALTIME:
      return wait.seconds <= 0 || RealtimeSinceStartup() - state->waitStart + TIME_SLACK >= wait.seconds;
    case Wait::Kind::UNTIL: {
      if (!wait.until) return true;
      bool ready = false;
      // The condition is copied because it may stop this very routine, and Finish would then
      // replace state->wait while the function inside it is still running.
      const auto condition = wait.until;
      if (!ErrorBoundary::Run("routine condition", state->owner->target, [&] { ready = condition(); })) {
        Finish(state, RoutineState::Status::FAILED);
        return false;
      }
      // The condition may have returned true after stopping the routine.
      return ready && state->IsRunning();
    }
    case Wait::Kind::ROUTINE:
    case Wait::Kind::NESTED: return !wait.routine || !wait.routine->IsRunning();
    case Wait::Kind::END_OF_FRAME: break;
  }
  return false;
}

void RoutineScheduler::RunFramePass() {
  ++pass_;
  inFramePass_ = true;
  // Routines started during the pass wait for the next one.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy of the pointer, as a resumed segment can start routines and make the vector
    // reallocate.
    auto state = routines_[i];
    if (IsReady(state, false)) Resume(state);
  }
  // Awaiters of routines that ended in this pass go on in this same pass.
  for (int round = 0; round < 64 && !readyNow_.empty(); ++round) {
    // Taken out whole, since resumed routines can end and queue their own awaiters for the next
    // round. If A awaits B and B awaits C, the end of C resumes B in one round and, if B ends, A
    // in the next.
    auto ready = std::exchange(readyNow_, {});
    for (auto& weak : ready) {
      auto state = weak.lock();
      if (state && IsReady(state, false)) Resume(state);
    }
  }
  // Entries left after the last round are not lost: their routines are still listed and are
  // checked again in the next frame pass.
  readyNow_.clear();
  inFramePass_ = false;
  Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
  ++endPass_;
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto state = routines_[i];
    if (IsReady(state, true)) Resume(state);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // A routine stopped during its own segment stays listed until that segment has returned.
  std::erase_if(routines_, [](const auto& s) { return !s->IsRunning() && !s->executing; });
}

std::size_t RoutineScheduler::RunningCount(const Object* owner) const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [owner](const auto& s) {
    // A null owner counts the running routines of all owners.
    return s->IsRunning() && (!owner || s->owner.get() == owner->Token().get());
  }));
}

RoutineHandle StartRoutine(Object* owner, Routine routine) {
  return Engine::Current().Routines().Start(owner, "", std::move(routine));
}
RoutineHandle StartRoutine(Object* owner, std::string name, Routine routine) {
  return Engine::Current().Routines().Start(owner, std::move(name), std::move(routine));
}
void StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }
void StopRoutine(const Object* owner, std::string_view name) { Engine::Current().Routines().Stop(owner, name); }
void StopAllRoutines(const Object* owner) { Engine::Current().Routines().StopAll(owner); }

}  // namespace platform
