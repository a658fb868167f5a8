#pragma once
// Reading drawn pixels back: an RGBA value, the pixel at a point of a surface, a comparison with
// a tolerance, whole pictures and screenshots compared with their references, and a UI fixture
// that renders its canvas to look at one pixel at a time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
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

// How far two RGBA pictures are apart: whether they have one size, the share of pixels with a
// channel beyond the tolerance, and the largest channel difference.
struct PictureDifference {
  bool sameSize = false;
  double badShare = 0;
  int worst = 0;
};

inline PictureDifference ComparePictures(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  PictureDifference d;
  if (!a || !b || a->w != b->w || a->h != b->h) return d;
  d.sameSize = true;
  SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  long bad = 0;
  for (int y = 0; y < ca->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch;
    const auto* rb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch;
    for (int x = 0; x < ca->w * 4; x += 4) {
      int diff = 0;
      for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(ra[x + c] - rb[x + c]));
      d.worst = std::max(d.worst, diff);
      if (diff > tolerance) ++bad;
    }
  }
  d.badShare = static_cast<double>(bad) / (static_cast<double>(ca->w) * ca->h);
  SDL_FreeSurface(ca);
  SDL_FreeSurface(cb);
  return d;
}

// Checks a screenshot against its committed reference picture: every channel within 24, but for
// a few stray pixels (font rasterisers differ by a shade here and there; a layout change moves
// whole words). With `update` set, the screenshot becomes the reference instead.
inline void ExpectLikeReference(const std::filesystem::path& shot, const std::filesystem::path& ref, bool update,
                                const char* updateVariable) {
  ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
  if (update) {
    std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  SDL_Surface* got = IMG_Load(shot.string().c_str());
  SDL_Surface* want = IMG_Load(ref.string().c_str());
  EXPECT_NE(want, nullptr) << "missing reference " << ref << " (" << updateVariable << "=1 writes it)";
  if (want) {
    const PictureDifference d = ComparePictures(got, want, 24);
    EXPECT_TRUE(d.sameSize) << ref.filename();
    EXPECT_LT(d.badShare, 0.002) << ref.filename() << ": " << d.badShare * 100 << "% of pixels differ (worst " << d.worst
                                 << ")";
  }
  if (got) SDL_FreeSurface(got);
  if (want) SDL_FreeSurface(want);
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
