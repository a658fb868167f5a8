#pragma once
// The ring scene's pictures, drawn in code and served as sprites by key: the mat "Ring/mat", its
// apron "Ring/apron", "Ring/post", "Ring/turnbuckle", "Ring/rope", the barrier sets
// "Ring/barrier/<0..3>", the floors "Ring/floor/<0..1>", the ringside mat "Ring/ringsideMat", the
// floor shades "Ring/shadeIn" and "Ring/shadeOut", "Ring/sign", the plain ring logo "Ring/logo",
// the crowd's "Ring/dot" and "Ring/flash", the light cone "Ring/light", the staging cloth
// "Ring/curtain", the referee "Ring/referee" (standing on his feet), and the arena backdrop of every venue, "Venues/<venue id>". Pieces meant to be
// tinted are drawn in whites and greys. The same key always draws the same pixels.
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace tuvex {

class RingArt {
 public:
  // Pixels of art per world unit of the ring.
  static constexpr float PIXELS_PER_UNIT = 4;
  // Registering twice is harmless.
  static void Register();
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
};

}  // namespace tuvex
