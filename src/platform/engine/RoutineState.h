#pragma once
// The engine's record of one started routine: its owner, where it is suspended and on what,
// and who awaits it. Game code sees it only through RoutineHandle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"

namespace platform {

class RoutineState {
 public:
  enum class Status { RUNNING, DONE, STOPPED, FAILED };

  uint64_t id = 0;
  std::string name;
  std::shared_ptr<LifeToken> owner;
  Routine::Handle coroutine;
  Status status = Status::RUNNING;
  bool executing = false;

  Wait wait;
  uint64_t waitPass = 0;     // the frame pass during which it suspended
  uint64_t waitEndPass = 0;  // the end-of-frame pass during which it suspended
  int64_t minFrame = 0;      // not resumed before this frame
  double waitStart = 0;      // game or real time at suspension, by wait kind

  // Routines that await this one, resumed as soon as it finishes.
  std::vector<std::weak_ptr<RoutineState>> awaiters;
  // Nested routines started by awaiting a Routine value; they stop with this one.
  std::vector<std::weak_ptr<RoutineState>> nested;

  bool IsRunning() const { return status == Status::RUNNING; }
};

}  // namespace platform
