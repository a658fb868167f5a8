/*
 * Asks the shared state whether the routine runs; an empty handle answers false.
 */
#include "platform/engine/RoutineHandle.h"

#include "platform/engine/RoutineState.h"

namespace platform {

bool RoutineHandle::IsRunning() const { return state_ && state_->IsRunning(); }

}  // namespace platform
