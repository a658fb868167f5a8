#pragma once
// What StartRoutine returns: enough to ask whether the routine still runs, to stop it, and to
// await it from another routine. An empty handle stands for a refused start.
#include <memory>

namespace platform {

class RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  // True until the routine ends, is stopped or throws.
  bool IsRunning() const;
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace platform
