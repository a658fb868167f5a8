#pragma once
// Runs the started routines: the first segment at once inside Start, later segments at the frame
// loop's routine step (or its end-of-frame step) once what they await is ready. A routine stops
// when its owner leaves the active hierarchy or is destroyed; a stopped one never resumes and its
// locals are destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/RoutineState.h"

namespace platform {

class Object;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Refused (empty handle, a warning) when the owner is destroyed or inactive in the hierarchy.
  RoutineHandle Start(Object* owner, std::string name, Routine routine);
  void Stop(const RoutineHandle& handle);
  void Stop(const Object* owner, std::string_view name);
  void StopAll(const Object* owner);
  // Stops routines whose owner is gone or no longer active in the hierarchy.
  void StopInactiveOwners();
  void StopEverything();

  // The routine step: resumes what became ready since its suspension.
  void RunFramePass();
  void RunEndOfFramePass();
  // Counts passes so that nothing started or suspended in a pass is resumed in that same pass.
  uint64_t FramePass() const { return pass_; }

  std::size_t RunningCount(const Object* owner = nullptr) const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void AfterStep(const std::shared_ptr<RoutineState>& state);
  void Suspend(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state, RoutineState::Status status);
  void StopState(const std::shared_ptr<RoutineState>& state);
  bool IsReady(const std::shared_ptr<RoutineState>& state, bool endOfFrame);
  void Compact();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::weak_ptr<RoutineState>> readyNow_;
  uint64_t pass_ = 0;
  uint64_t endPass_ = 0;
  uint64_t nextId_ = 1;
  bool inFramePass_ = false;
};

// Free forms for game code; owner is a component or an object.
RoutineHandle StartRoutine(Object* owner, Routine routine);
RoutineHandle StartRoutine(Object* owner, std::string name, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopRoutine(const Object* owner, std::string_view name);
void StopAllRoutines(const Object* owner);

}  // namespace platform
