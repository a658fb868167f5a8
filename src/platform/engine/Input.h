#pragma once
// The raw primary pointer (mouse or first touch) and keys, as of this frame. Windowed, the
// window's events feed it; headless, the test commands do. Pointer events queue up and the
// event system consumes them at its step, so a press and release in one frame both count.
#include <deque>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventHandlers.h"

namespace platform {

struct PointerSample {
  enum class Kind { DOWN, MOVE, UP, WHEEL };
  Kind kind = Kind::MOVE;
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 wheel;
};

class Input {
 public:
  // Went down / up during this frame; held now.
  static bool PointerDown();
  static bool PointerUp();
  static bool PointerHeld();
  static Vector2 PointerPosition();
  // Where the last press happened.
  static Vector2 LastTapPosition();

  // The back key (Escape; the phone's back button) was pressed this frame.
  static bool BackPressed();
  // Fires at the events step when the back key is pressed.
  static Event<>& OnBack();

  // Feeding (window listener, headless commands, tests).
  static void QueuePointer(PointerSample sample);
  static void QueueBack();
  static void QueueText(std::string utf8);
  static void QueueEditKey(EditKey key);

  // The runtime's side: start of frame and the event system's draining.
  static void BeginFrame();
  static bool NextPointer(PointerSample& out);
  static bool NextText(std::string& out);
  static bool NextEditKey(EditKey& out);
  static void Reset();
};

}  // namespace platform
