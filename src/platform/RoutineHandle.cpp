#include "platform/RoutineHandle.h"

#include "platform/RoutineState.h"

namespace platform {

bool RoutineHandle::IsRunning() const { return state_ && state_->IsRunning(); }

}  // namespace platform
