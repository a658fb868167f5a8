/*
 * Keeps one shared input state for the whole program: feeders append to queues, and the consumer
 * takes entries out one at a time through the Next calls. Down, up, held and the position change
 * when a sample is taken out, not when it is queued, so queries reflect only what has been drained
 * so far. BeginFrame has to come before the draining, because it clears the down and up marks that
 * draining sets.
 */
#include "platform/engine/Input.h"

#include <utility>

namespace platform {
namespace {
struct InputState {
  std::deque<PointerSample> pointer;
  std::deque<std::string> text;
  std::deque<EditKey> keys;
  int backQueued = 0;
  bool down = false, up = false, held = false, back = false;
  Vector2 position, lastTap;
  Event<> onBack;
};
InputState& State() {
  static InputState state;
  return state;
}
}  // namespace

bool Input::PointerDown() { return State().down; }
bool Input::PointerUp() { return State().up; }
bool Input::PointerHeld() { return State().held; }
Vector2 Input::PointerPosition() { return State().position; }
Vector2 Input::LastTapPosition() { return State().lastTap; }
bool Input::BackPressed() { return State().back; }
Event<>& Input::OnBack() { return State().onBack; }

void Input::QueuePointer(PointerSample sample) { State().pointer.push_back(sample); }
void Input::QueueBack() { ++State().backQueued; }
void Input::QueueText(std::string utf8) { State().text.push_back(std::move(utf8)); }
void Input::QueueEditKey(EditKey key) { State().keys.push_back(key); }

void Input::BeginFrame() {
  InputState& s = State();
  s.down = s.up = s.back = false;
  if (s.backQueued > 0) {
    // Emptied before the handlers run, so a back press queued by a handler waits for the next
    // frame. Three queued presses still give a single Invoke.
    s.backQueued = 0;
    s.back = true;
    s.onBack.Invoke();
  }
}

bool Input::NextPointer(PointerSample& out) {
  InputState& s = State();
  if (s.pointer.empty()) return false;
  out = s.pointer.front();
  s.pointer.pop_front();
  if (out.kind != PointerSample::Kind::WHEEL) s.position = out.position;
  if (out.kind == PointerSample::Kind::DOWN) {
    s.down = s.held = true;
    s.lastTap = out.position;
  } else if (out.kind == PointerSample::Kind::UP) {
    // down is left set: a press and release drained in one frame end with down and up true and
    // held false.
    s.up = true;
    s.held = false;
  }
  return true;
}

bool Input::NextText(std::string& out) {
  InputState& s = State();
  if (s.text.empty()) return false;
  out = std::move(s.text.front());
  s.text.pop_front();
  return true;
}

bool Input::NextEditKey(EditKey& out) {
  InputState& s = State();
  if (s.keys.empty()) return false;
  out = s.keys.front();
  s.keys.pop_front();
  return true;
}

// Subscribers of onBack are kept; only queued input and the pointer state are dropped.
void Input::Reset() {
  InputState& s = State();
  s.pointer.clear();
  s.text.clear();
  s.keys.clear();
  s.backQueued = 0;
  s.down = s.up = s.held = s.back = false;
  s.position = s.lastTap = {};
}

}  // namespace platform
