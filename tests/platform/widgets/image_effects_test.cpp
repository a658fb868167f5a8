// Image extras drawn by the headless renderer and read back pixel by pixel: a raw image's uv
// rect, and the outline, gradient and shine effects reworking a graphic's mesh.
#include <SDL.h>

#include <vector>

#include "platform/assets/Texture.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIOutline.h"
#include "platform/widgets/UIRawImage.h"
#include "platform/widgets/UIShine.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;
using Rgb = std::vector<int>;

const Rgb BACKGROUND{0x0D, 0x10, 0x20};

class ImageFxTest : public UiTest {
 protected:
  void TearDown() override {
    if (surface) SDL_FreeSurface(surface);
    UiTest::TearDown();
  }
  void Render() {
    if (surface) SDL_FreeSurface(surface);
    surface = UIRuntime::Get().RenderToSurface();
    ASSERT_NE(surface, nullptr);
  }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  void ExpectNear(int x, int y, const Rgb& want, int tolerance = 4) const {
    const Rgb got = At(x, y);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i << " at " << x << "," << y;
  }
  // An 8x8 texture in four 4x4 quadrants: red top-left, green top-right, blue bottom-left,
  // white bottom-right.
  static std::shared_ptr<const Texture> Quadrants() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        const bool top = y < 4, left = x < 4;
        const uint8_t r = top ? (left ? 255 : 0) : (left ? 0 : 255);
        const uint8_t g = top ? (left ? 0 : 255) : (left ? 0 : 255);
        const uint8_t b = top ? 0 : 255;
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = 255;
      }
    }
    return Texture::FromSurface(s, "quadrants");
  }
  UIImage* White(float x, float y, float w, float h) {
    auto* image = Box("Image", nullptr, x, y, w, h)->GetGameObject()->AddComponent<UIImage>();
    image->SetColor(Color::White());
    return image;
  }

  SDL_Surface* surface = nullptr;
};

TEST_F(ImageFxTest, RawImageShowsThePartOfItsTextureInItsUvRect) {
  auto* raw = Box("Raw", nullptr, 540, 960, 200, 200)->GetGameObject()->AddComponent<UIRawImage>();
  raw->SetTexture(Quadrants());
  struct Case {
    Rect uv;
    Rgb lowerLeft, upperRight;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 255}, {0, 255, 0}},              // whole texture
      {{0.5f, 0.5f, 0.5f, 0.5f}, {0, 255, 0}, {0, 255, 0}},  // upper-right quarter only
      {{0, 0, 0.5f, 0.5f}, {0, 0, 255}, {0, 0, 255}},        // lower-left quarter only
      {{0, 0.5f, 1, 0.5f}, {255, 0, 0}, {0, 255, 0}},        // the top half, stretched
  };
  for (const Case& c : cases) {
    raw->SetUvRect(c.uv);
    Render();
    ExpectNear(540 - 60, 960 - 60, c.lowerLeft);
    ExpectNear(540 + 60, 960 + 60, c.upperRight);
    ExpectNear(540 + 120, 960, BACKGROUND);
  }
  raw->SetTexture(nullptr);
  raw->SetColor(Color::Red());
  Render();
  ExpectNear(540, 960, {255, 0, 0});
}

TEST_F(ImageFxTest, OutlineDrawsItsColourAroundTheGraphicAndBeneathIt) {
  UIImage* image = White(540, 960, 100, 100);
  auto* outline = image->GetGameObject()->AddComponent<UIOutline>();
  outline->SetEffectColor(Color::Red());
  outline->SetEffectDistance({6, -6});
  Render();
  ExpectNear(540, 960, {255, 255, 255});        // the graphic on top of its copies
  ExpectNear(540 + 53, 960, {255, 0, 0});       // just outside its right edge
  ExpectNear(540, 960 - 53, {255, 0, 0});       // and below it
  ExpectNear(540 + 53, 960 + 53, {255, 0, 0});  // the corners too
  ExpectNear(540 + 60, 960, BACKGROUND);        // no further than the distance
  outline->SetEnabled(false);
  Render();
  ExpectNear(540 + 53, 960, BACKGROUND);
}

TEST_F(ImageFxTest, GradientBlendsItsColoursAcrossTheGraphic) {
  UIImage* image = White(540, 960, 200, 200);
  auto* gradient = image->GetGameObject()->AddComponent<UIGradient>();
  gradient->SetColors(Color::Red(), Color::Blue());
  struct Case {
    UIGradient::Direction direction;
    int fromX, fromY, toX, toY;
  };
  const Case cases[] = {
      {UIGradient::Direction::VERTICAL, 540, 960 + 98, 540, 960 - 98},
      {UIGradient::Direction::HORIZONTAL, 540 - 98, 960, 540 + 98, 960},
  };
  for (const Case& c : cases) {
    gradient->SetDirection(c.direction);
    Render();
    ExpectNear(c.fromX, c.fromY, {255, 0, 0}, 8);
    ExpectNear(c.toX, c.toY, {0, 0, 255}, 8);
    ExpectNear(540, 960, {128, 0, 128}, 8);
  }
  // It multiplies: a grey image gives a darker gradient.
  image->SetColor(Color::Gray());
  Render();
  ExpectNear(540 + 98, 960, {0, 0, 128}, 8);
}

TEST_F(ImageFxTest, ShineBrightensAnAngledBandThatSweepsWithItsLocation) {
  UIImage* image = White(540, 960, 400, 200);
  image->SetColor(Color::Gray());
  auto* shine = image->GetGameObject()->AddComponent<UIShine>();
  shine->SetAngle(0);  // an upright band
  shine->SetWidth(0.2f);
  shine->SetShineColor(Color::White());
  shine->SetLocation(0.5f);
  Render();
  ExpectNear(540, 960, {255, 255, 255}, 8);  // the band's centre
  ExpectNear(540, 960 + 90, {255, 255, 255}, 8);
  ExpectNear(540 - 150, 960, {128, 128, 128});  // outside the band
  ExpectNear(540 + 150, 960, {128, 128, 128});
  const int halfway = At(540 + 25, 960)[0];  // a soft edge between the centre and the side
  EXPECT_GT(halfway, 150);
  EXPECT_LT(halfway, 240);
  shine->SetLocation(0);  // parked off the graphic
  Render();
  ExpectNear(540 - 195, 960, {128, 128, 128});
  ExpectNear(540, 960, {128, 128, 128});

  // Angled, the band's centre line leans: at 45 degrees it meets the top further left.
  shine->SetAngle(45);
  shine->SetLocation(0.5f);
  shine->SetWidth(0.1f);
  Render();
  ExpectNear(540, 960, {255, 255, 255}, 12);
  ExpectNear(540 - 80, 960 + 80, {255, 255, 255}, 12);
  ExpectNear(540 + 80, 960 + 80, {128, 128, 128});
}

TEST_F(ImageFxTest, EffectsApplyInTheOrderTheyWereAdded) {
  UIImage* image = White(540, 960, 100, 100);
  auto* outline = image->GetGameObject()->AddComponent<UIOutline>();
  outline->SetEffectColor(Color::White());
  outline->SetEffectDistance({10, 10});
  auto* gradient = image->GetGameObject()->AddComponent<UIGradient>();
  gradient->SetColors(Color::Red(), Color::Red());
  Render();
  // The gradient came after the outline, so it tints the outline's copies as well.
  ExpectNear(540 + 57, 960, {255, 0, 0});
  ExpectNear(540, 960, {255, 0, 0});
}

}  // namespace
