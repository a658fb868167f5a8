#pragma once
// The device orientation and display shape. Switching orientation swaps the window between
// portrait and landscape (9:16 <-> 16:9) at the next frame's events step; headless, the screen
// size swaps the same way.
namespace platform {

enum class Orientation { PORTRAIT, LANDSCAPE_LEFT };

class Display {
 public:
  static void SetOrientation(Orientation orientation);
  static Orientation GetOrientation();
  // min(w, h) / max(w, h) > 0.69 for the current screen.
  static bool IsTablet();
  // The runtime's side: applies a pending switch; true when it changed the size.
  static bool ApplyPendingOrientation();
  static void Reset();
};

}  // namespace platform
