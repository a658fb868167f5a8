#pragma once
// Pictures drawn in code, since the game ships no third-party art: rounded panels with a rim
// and a soft shadow (nine-sliced), circles, gradients. The same key always draws the same
// pixels. Registered as the "ui/" sprite generators:
//   ui/white                     a white square
//   ui/panel[/R[/RIM[/SHADOW]]]  white rounded panel, radius R (28), lighter rim width RIM (3),
//                                shadow size SHADOW (12); sliced by its corners
//   ui/rounded/R                 a plain white rounded rect, radius R, sliced
//   ui/circle[/D]                a white disc of diameter D (128)
//   ui/ring/D/W                  a white ring, diameter D, width W
//   ui/gradient/v | ui/gradient/h  white to transparent, top to bottom or left to right
//   ui/spotlight                 a soft radial light, white at the centre to clear
#include <memory>
#include <string_view>

#include "platform/core/Color.h"

struct SDL_Surface;

namespace platform {

class Image;
class Sprite;

class SpriteFactory {
 public:
  static void RegisterGenerators();
  static std::shared_ptr<const Sprite> Generate(std::string_view key);

  // Anti-aliased RGBA pictures; size in pixels.
  static std::shared_ptr<const Image> RoundedRect(int width, int height, float radius, Color fill, float rimWidth,
                                                  Color rim, float shadow);
  static std::shared_ptr<const Image> Circle(int diameter, Color fill, float ringWidth = 0);
  static std::shared_ptr<const Image> Gradient(int width, int height, Color from, Color to, bool vertical);
  static std::shared_ptr<const Image> RadialGradient(int size, Color centre, Color edge);
  // Signed distance from the point (px, py) to a rounded rect (x0..x1, y0..y1, corner radius r):
  // negative inside. The anti-aliasing of every rounded shape drawn in code.
  static float RoundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r);
};

}  // namespace platform
