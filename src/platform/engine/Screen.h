#pragma once
// The screen the game draws on: its pixel size and its safe area (origin bottom-left, y up).
// Windowed, the window keeps them current; headless they are set by options (default 1080x1920).
namespace platform {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class Screen {
 public:
  static int Width();
  static int Height();
  static ScreenRect SafeArea();
  // Also resets the safe area to the full screen.
  static void SetSize(int width, int height);
  static void SetSafeArea(ScreenRect area);
};

}  // namespace platform
