// The desktop window's letterbox: however the window is sized, the game's screen is the largest
// rectangle of its shape that fits, centred, and never empty.
#include <gtest/gtest.h>

#include "platform/render/Window.h"

namespace {

TEST(WindowLetterbox, TheLargestRectangleOfTheGamesShapeCentred) {
  const struct {
    int w, h;
    bool portrait;
    SDL_Rect screen;
  } cases[] = {
      {540, 960, true, {0, 0, 540, 960}},        // the window as it opens
      {1920, 1080, true, {656, 0, 608, 1080}},   // full screen on a wide monitor: bars left and right
      {540, 1200, true, {0, 120, 540, 960}},     // a tall window: bars above and below
      {1920, 1080, false, {0, 0, 1920, 1080}},   // the ring in landscape fills a 16:9 monitor
      {1000, 1000, false, {0, 218, 1000, 563}},  // landscape in a square window
      {1, 1, true, {0, 0, 1, 1}},                // never empty
  };
  for (const auto& c : cases) {
    const SDL_Rect got = platform::Window::Letterbox(c.w, c.h, c.portrait);
    EXPECT_EQ(got.x, c.screen.x) << c.w << "x" << c.h;
    EXPECT_EQ(got.y, c.screen.y) << c.w << "x" << c.h;
    EXPECT_EQ(got.w, c.screen.w) << c.w << "x" << c.h;
    EXPECT_EQ(got.h, c.screen.h) << c.w << "x" << c.h;
  }
}

}  // namespace
