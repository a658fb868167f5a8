/*
 * Holds one screen size and safe area for the whole program.
 */
#include "platform/engine/Screen.h"

namespace platform {
namespace {
int width = 1080;
int height = 1920;
ScreenRect safeArea{0, 0, 1080, 1920};
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
ScreenRect Screen::SafeArea() { return safeArea; }

// Sizes below 1 become 1: SetSize(0, 1920) gives a 1x1920 screen and safe area.
void Screen::SetSize(int w, int h) {
  width = w > 0 ? w : 1;
  height = h > 0 ? h : 1;
  safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(ScreenRect area) { safeArea = area; }

}  // namespace platform
