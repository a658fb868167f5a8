/*
 * Free functions that read the clocks of the current engine, so callers need no engine pointer.
 * Without an engine the getters return defaults and SetTimeScale does nothing.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {
const TimeState& State() {
  // Stands in when there is no engine: every clock reads 0 and the time scale 1.
  static const TimeState none;
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->Times() : none;
}
}  // namespace

double DeltaTime() { return State().deltaTime; }
double UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time() { return State().time; }
double UnscaledTime() { return State().unscaledTime; }
int64_t FrameCount() { return State().frameCount; }
double TimeScale() { return State().timeScale; }

double RealtimeSinceStartup() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->RealtimeSinceStartup() : 0;
}

void SetTimeScale(double scale) {
  if (Engine* engine = Engine::TryCurrent()) engine->SetTimeScale(scale);
}

double TimeSinceSceneLoad(int scene) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return 0;
  Scene* s = engine->Scenes().GetScene(scene);
  // An unknown or unloaded scene gives 0, the same as one loaded this frame.
  return s && s->IsLoaded() ? Time() - s->LoadTime() : 0;
}

}  // namespace platform
