/*
 * Keeps the sleep setting and the low-memory event in function statics, created on first use.
 * SetSleepTimeout stores before it applies, so a choice made before video starts is still there
 * for a later ApplySleepTimeout.
 */
#include "platform/engine/Application.h"

#include <SDL.h>

#ifndef TUVEX_VERSION
// A fallback for builds that do not define the version themselves.
#define TUVEX_VERSION "0.1.0"
#endif

namespace platform {
namespace {

SleepTimeout& Timeout() {
  static SleepTimeout timeout = SleepTimeout::SYSTEM;
  return timeout;
}

}  // namespace

void Application::SetSleepTimeout(SleepTimeout timeout) {
  Timeout() = timeout;
  ApplySleepTimeout();
}

SleepTimeout Application::GetSleepTimeout() { return Timeout(); }

void Application::ApplySleepTimeout() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (Timeout() == SleepTimeout::NEVER)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::string Application::AppVersion() { return TUVEX_VERSION; }

Event<>& Application::LowMemory() {
  static Event<> event;
  return event;
}

void Application::RaiseLowMemory() { LowMemory().Invoke(); }

}  // namespace platform
