#pragma once
// What a routine is waiting for when it suspends: a span of game or real time, the next frame,
// the end of the frame, a condition, or another routine. Anything else a routine can await
// (an HTTP request, a scene operation) offers AsWait() and turns itself into one of these.
#include <functional>
#include <memory>

namespace platform {

class Routine;
class RoutineState;

class Wait {
 public:
  enum class Kind { NEXT_FRAME, SECONDS, REALTIME, END_OF_FRAME, UNTIL, ROUTINE, NESTED };

  Kind kind = Kind::NEXT_FRAME;
  double seconds = 0;
  std::function<bool()> until;
  std::shared_ptr<RoutineState> routine;  // ROUTINE: an already started routine
  std::shared_ptr<Routine> nested;        // NESTED: a routine to start as part of the awaiter
};

// Scaled game time: freezes at time scale 0. t <= 0 resumes next frame.
Wait WaitForSeconds(double seconds);
// Real time (the virtual clock when headless); goes on at time scale 0.
Wait WaitForSecondsRealtime(double seconds);
Wait NextFrame();
// After this frame's rendering (before the store commit).
Wait EndOfFrame();
// Checked once a frame, from the frame pass after the suspension.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace platform
