/*
 * Holds one low-memory subscription from Start to OnDestroy; the optional token records it, so a
 * repeated Start adds no second one and destruction before Start removes nothing.
 */
#include "shell/LowMemoryTrigger.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"

namespace tuvex {

void LowMemoryTrigger::Start() {
  if (token_) return;
  token_ = platform::Application::LowMemory().Add([] {
    platform::Log("low memory: unloading the resources no longer in use");
    platform::Resources::UnloadUnused();
  });
}

void LowMemoryTrigger::OnDestroy() {
  if (token_) platform::Application::LowMemory().Remove(*token_);
  token_.reset();
}

}  // namespace tuvex
