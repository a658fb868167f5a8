#pragma once
// The animated card background that the "FoilPlasma" setting switches on: a holographic sheen
// of rainbow bands sweeping diagonally over a night-blue card, with a few glints that twinkle.
// Served as the video "WBG" (the frames "WBG/0" to "WBG/23", one loop at 30 frames a second)
// and as the still "WBG/Off" shown while the animation is off. The same frame number always
// gives the same pixels.
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Image;
}

namespace tuvex {

class FoilFrames {
 public:
  static constexpr int FRAMES = 24;
  // A 5 : 7 card.
  static constexpr int WIDTH = 160;
  static constexpr int HEIGHT = 224;
  static constexpr const char* STILL = "WBG/Off";

  // Frame 0 to FRAMES - 1; null for any other number.
  static std::shared_ptr<const platform::Image> Paint(int frame);
  // The card without its sheen, its glints dimmed.
  static std::shared_ptr<const platform::Image> PaintStill();
  // The picture for a key after "WBG/" ("7", "Off"); null for anything else.
  static std::shared_ptr<const platform::Image> ForKey(std::string_view rest);
};

}  // namespace tuvex
