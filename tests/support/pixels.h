#pragma once
// Reading drawn pixels back: an RGBA value, the pixel at a point of a surface, a comparison with
// a tolerance, and a UI fixture that renders its canvas to look at one pixel at a time.
#include <cstdint>
#include <ostream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/widgets/UIImage.h"
#include "support/ui_fixture.h"

namespace tuvex::test {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Pixels from the top-left, as the draw list addresses them.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline void ExpectNear(Rgba got, Rgba want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.g, want.g, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.b, want.b, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.a, want.a, tolerance) << where << " got " << got;
}

class UiPixelTest : public UiTest {
 protected:
  void TearDown() override {
    if (surface) SDL_FreeSurface(surface);
    UiTest::TearDown();
  }
  // The pixel at (x, y) from the lower-left, as canvases place things.
  Rgba At(int x, int y) {
    if (surface) SDL_FreeSurface(surface);
    surface = platform::UIRuntime::Get().RenderToSurface();
    return PixelAt(surface, x, surface->h - 1 - y);
  }
  platform::UIImage* Image(const std::string& name, platform::GameObject* parent, float x, float y, float w, float h,
                           platform::Color color) {
    auto* image = Box(name, parent, x, y, w, h)->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetColor(color);
    return image;
  }
  SDL_Surface* surface = nullptr;
};

}  // namespace tuvex::test
