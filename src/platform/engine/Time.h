#pragma once
// Game time as the frame loop sees it. Game time (DeltaTime, Time) follows the time scale and
// freezes at 0; unscaled and real time go on. Headless, every frame is exactly one frame period
// on every clock.
#include <cstdint>

namespace platform {

// The clocks of the current frame, kept by the engine.
struct TimeState {
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double timeScale = 1;
  int64_t frameCount = 0;
};

double DeltaTime();
double UnscaledDeltaTime();
// Scaled seconds since start-up, as of this frame.
double Time();
double UnscaledTime();
// Real seconds since start-up, read live (the virtual clock when headless); runs while paused.
double RealtimeSinceStartup();
int64_t FrameCount();
double TimeScale();
// Takes effect from the next frame's deltas; waits and delayed calls follow it.
void SetTimeScale(double scale);
// Scaled seconds since the scene was (re)loaded.
double TimeSinceSceneLoad(int scene);

}  // namespace platform
