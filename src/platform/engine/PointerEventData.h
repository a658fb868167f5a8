#pragma once
// What the event system tells a handler about the pointer: where it is and was pressed (screen
// pixels, origin bottom-left), the motion since the last event, and which objects it pressed and
// drags. A handler may Use() it; the scroll wheel's delta is in lines.
#include "platform/core/Math.h"
#include "platform/engine/Ref.h"

namespace platform {

class Camera;
class GameObject;

struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;
  // The object the raycast hit now, the one under the press, and the handlers that took the
  // press and the drag.
  Ref<GameObject> hit;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  // Null for overlay canvases.
  Camera* pressEventCamera = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  bool used = false;

  void Use() { used = true; }
};

}  // namespace platform
