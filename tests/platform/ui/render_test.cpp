// Headless rendering: a small scene drawn by the software renderer, checked pixel by pixel
// (colours, overlap order, fills, grey material, clipping, group alpha, world sprites), and the
// screenshot command writing a PNG.
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/UIHeadlessCommands.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectMask2D.h"
#include "platform/widgets/UIImage.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Scenes are built from panels, images and world sprites, drawn into an SDL surface, and compared
// with expected colours at chosen screen pixels. Each Render call replaces the fixture's surface,
// so a test can change a property, render again and look at the same spot. Coordinates are given
// from the lower-left of the screen, and the positions of boxes and images are their centres,
// measured from the parent's lower-left. Colour checks allow a small tolerance for rounding in
// blending.
struct Rgba {
  int r, g, b, a;
};

// The fixture owns the surface: Render frees the previous picture before it takes a new one, and
// TearDown frees the last. A test that wants to keep a picture must take the pointer and clear the
// field first.
class RenderTest : public UiTest {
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
  // The pixel at (x, y) in screen pixels from the lower-left.
  Rgba At(int x, int y) const {
    // Surface rows run from the top down while y counts up, so the row is flipped: on a 1920-high
    // surface y = 150 is row 1769. The point must lie inside the surface, as no bounds are
    // checked.
    const int row = surface->h - 1 - y;
    // Rows are stepped by pitch, which may be more than four bytes times the width.
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Red, green and blue are compared; the alpha in the expected colour takes no part.
  void ExpectColor(int x, int y, Rgba want, int tolerance = 3) const {
    const Rgba got = At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
  }
  UIImage* Image(const std::string& name, GameObject* parent, float x, float y, float w, float h, Color color) {
    auto* rt = Box(name, parent, x, y, w, h);
    auto* image = rt->GetGameObject()->AddComponent<UIImage>();
    image->SetColor(color);
    return image;
  }

  SDL_Surface* surface = nullptr;
  // The colour a pixel has where nothing was drawn.
  static constexpr Rgba BACKGROUND{0x0D, 0x10, 0x20, 255};
};

// Red covers 100..300 and blue 200..400 on both axes, so (250, 250) is the shared area and the
// other two coloured points belong to one panel each.
TEST_F(RenderTest, PanelsDrawInTreeOrderWithTheirColours) {
  Panel("Red", nullptr, 200, 200, 200, 200, Color::Red());
  Panel("Blue", nullptr, 300, 300, 200, 200, Color::Blue());
  Render();
  EXPECT_EQ(surface->w, 1080);
  EXPECT_EQ(surface->h, 1920);
  ExpectColor(150, 150, {255, 0, 0, 255});
  ExpectColor(250, 250, {0, 0, 255, 255});  // overlap: the later sibling on top
  ExpectColor(350, 350, {0, 0, 255, 255});
  ExpectColor(50, 50, BACKGROUND);
  ExpectColor(1000, 1800, BACKGROUND);
}

// All three rects contain the screen centre. Until it overrides sorting, the nested canvas draws
// in its place in the tree, so the later sibling covers it. With its own sorting order of 1 it
// moves above the root canvas.
TEST_F(RenderTest, NestedCanvasWithOverrideSortingDrawsAboveItsNeighbours) {
  auto* holder = Box("Holder", nullptr, 540, 960, 400, 400);
  auto* nested = holder->GetGameObject()->AddComponent<Canvas>();
  Image("Under", holder->GetGameObject(), 200, 200, 400, 400, Color::Green());
  Panel("Later", nullptr, 540, 960, 200, 200, Color::Red());
  Render();
  ExpectColor(540, 960, {255, 0, 0, 255});  // inline: tree order
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(1);
  Render();
  ExpectColor(540, 960, {0, 255, 0, 255});
  // Hit testing has to follow the draw order: the image now on top takes the pointer.
  EXPECT_EQ(EventSystem::Current().Raycast({540, 960})->Name(), "Under");
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
  UIImage* bar = Image("Bar", nullptr, 300, 300, 400, 100, Color::White());  // x 100..500
  bar->SetType(UIImage::Type::FILLED);
  bar->SetFillMethod(UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0.25f);
  UIImage* dial = Image("Dial", nullptr, 800, 300, 200, 200, Color::Green());  // 700..900, 200..400
  dial->SetType(UIImage::Type::FILLED);
  dial->SetFillMethod(UIImage::FillMethod::RADIAL_360);
  dial->SetFillOrigin(0);  // from the bottom
  dial->SetFillClockwise(true);
  dial->SetFillAmount(0.25f);
  Render();
  ExpectColor(150, 300, {255, 255, 255, 255});
  ExpectColor(250, 300, BACKGROUND);
  // A clockwise quarter from the bottom is the lower-left quarter.
  ExpectColor(740, 240, {0, 255, 0, 255});
  ExpectColor(860, 240, BACKGROUND);
  ExpectColor(740, 360, BACKGROUND);
  bar->SetFillOrigin(1);  // from the right
  dial->SetFillAmount(0.5f);
  Render();
  ExpectColor(450, 300, {255, 255, 255, 255});
  ExpectColor(350, 300, BACKGROUND);
  // Half a turn clockwise from the bottom covers the whole left side, so the upper-left point is
  // now filled and the lower-right one still is not.
  ExpectColor(740, 360, {0, 255, 0, 255});
  ExpectColor(860, 240, BACKGROUND);
  bar->SetFillAmount(7);  // clamped to 1
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

TEST_F(RenderTest, GreyMaterialGroupAlphaAndMaskClipping) {
  UIImage* gray = Image("Gray", nullptr, 150, 1500, 100, 100, Color(0, 1, 0));
  gray->SetGray(true);
  auto* faded = Box("Faded", nullptr, 500, 1500, 100, 100);
  faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image("Half", faded->GetGameObject(), 50, 50, 100, 100, Color::White());
  auto* viewport = Box("Viewport", nullptr, 800, 1500, 100, 100);  // 750..850
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  UIImage* wide = Image("Wide", viewport->GetGameObject(), 50, 50, 300, 50, Color::Red());
  Render();
  // Pure green turns grey at green's share of the brightness: 0.587 * 255 = 149.7, rounded to 150.
  const int luma = static_cast<int>(0.587f * 255 + 0.5f);
  ExpectColor(150, 1500, {luma, luma, luma, 255});
  // Half of white over the background.
  ExpectColor(500, 1500, {(255 + 0x0D) / 2, (255 + 0x10) / 2, (255 + 0x20) / 2, 255}, 4);
  ExpectColor(800, 1500, {255, 0, 0, 255});
  // The image spans 650..950 but the viewport only 750..850, so x = 900 is inside the image and
  // outside the mask. Turning maskable off makes the same pixel red.
  ExpectColor(900, 1500, BACKGROUND);
  wide->SetMaskable(false);
  Render();
  ExpectColor(900, 1500, {255, 0, 0, 255});
}

// Slicing keeps the sprite's border areas at their own size and stretches only what lies between
// them. The test draws one panel at two widths and expects the same pixels near the top-left
// corner. It also checks that a repeated load returns the same sprite and that keys matching no
// sprite give null.
TEST_F(RenderTest, SpritesLoadByKeyAndSliceWithoutStretchingCorners) {
  auto sprite = Sprite::Load("ui/panel/28/3/12");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->Border().IsZero());
  EXPECT_EQ(Sprite::Load("ui/panel/28/3/12"), sprite);  // cached
  EXPECT_EQ(Sprite::Load("ui/no-such-thing"), nullptr);
  EXPECT_EQ(Sprite::Load("../etc/passwd"), nullptr);
  UIImage* panel = Image("Panel", nullptr, 540, 960, 600, 400, Color::White());  // 240..840, 760..1160
  panel->SetSprite(sprite);
  panel->SetType(UIImage::Type::SLICED);
  Render();
  // The fill is light grey inside, the rim white at the edge, the corner outside the radius
  // clear (background, darkened a little by the shadow).
  ExpectColor(540, 960, {219, 219, 219, 255}, 4);
  const Rgba corner = At(241, 1159);
  EXPECT_LT(corner.r, 0x30);
  // A 1.5x wider panel keeps the same corner pixels (the corners do not stretch).
  SDL_Surface* first = surface;
  // Clearing the field hands the first picture over to the test. Otherwise Render would free it
  // while it is still needed for the comparison.
  surface = nullptr;
  panel->GetRectTransform()->SetSizeDelta({900, 400});  // 90..990
  Render();
  // Both samples start from the panel's own top-left corner, x = 240 in the first picture and x =
  // 90 in the second, and step right and down by the same amounts.
  for (int dy = 0; dy < 40; dy += 7) {
    for (int dx = 0; dx < 40; dx += 7) {
      const auto* a =
          static_cast<const uint8_t*>(first->pixels) + (1920 - 1 - (1160 - dy)) * first->pitch + (240 + dx) * 4;
      const Rgba b = At(90 + dx, 1160 - dy);
      EXPECT_NEAR(a[0], b.r, 2) << dx << "," << dy;
    }
  }
  SDL_FreeSurface(first);
}

// An orthographic size of 9.6 is half the view height, so 19.2 units fill 1920 pixels.
TEST_F(RenderTest, WorldSpritesDrawThroughTheCameraBySortingOrder) {
  GameObject* camObject = CreateObject("Camera");
  camObject->AddComponent<Transform>();
  camObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels a unit
  auto white = Sprite::Load("ui/white");                         // 4 x 4 pixels: 0.04 units at 100 per unit
  ASSERT_NE(white, nullptr);
  // The same 4 x 4 texture at 4 pixels a unit makes a sprite one unit, or 100 screen pixels, wide.
  // A is scaled by 2 and covers 440..640, so it overlaps B between 590 and 640.
  auto big = Sprite::Create(white->GetTexture(), std::nullopt, Vector2::Half(), 4);  // one unit
  GameObject* a = CreateObject("A");
  a->AddComponent<Transform>()->SetLocalScale({2, 2, 1});
  auto* ra = a->AddComponent<SpriteRenderer>();
  ra->SetSprite(big);
  ra->SetColor(Color::Red());
  ra->SetSortingOrder(5);
  GameObject* b = CreateObject("B");
  b->AddComponent<Transform>()->SetLocalPosition({1, 0, 0});  // 590..690
  auto* rb = b->AddComponent<SpriteRenderer>();
  rb->SetSprite(big);
  rb->SetColor(Color::Blue());
  Render();
  // A (order 5) covers B where they overlap although B was made later.
  ExpectColor(540 + 60, 960, {255, 0, 0, 255});
  ExpectColor(540 + 120, 960, {0, 0, 255, 255});
  ExpectColor(540 - 90, 960, {255, 0, 0, 255});  // A spans 440..640
  ExpectColor(540 - 110, 960, {0x0D, 0x10, 0x20, 255});
  // The overlay canvas draws over the world.
  Panel("Hud", nullptr, 540, 960, 40, 40, Color::Green());
  Render();
  ExpectColor(540, 960, {0, 255, 0, 255});
}

TEST_F(RenderTest, ScreenshotCommandWritesAPng) {
  Panel("Red", nullptr, 540, 960, 1080, 1920, Color::Red());
  const std::string file = (std::filesystem::temp_directory_path() / "tuvex_ui_screenshot_test.png").string();
  // A file left by an earlier run could pass for this run's output, so it is removed before the
  // command runs.
  std::remove(file.c_str());
  RegisterUICommands();
  std::ostringstream out, err;
  HeadlessRunner runner(*engine, HeadlessOptions{}, out, err);
  ASSERT_EQ(runner.RunText("screenshot " + file + "\n"), 0) << out.str() << err.str();
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // The loaded picture may have another pixel layout, so it is converted to four bytes in r, g, b,
  // a order before single bytes are read.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 1080);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 500 * rgba->pitch + 500 * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  SDL_FreeSurface(rgba);
  std::remove(file.c_str());
  // A path that cannot be written has to be reported through the return value, 1 instead of the 0
  // of a good run.
  EXPECT_EQ(runner.RunText("screenshot /nonexistent-dir/x.png\n"), 1);
}

// The switch is only requested by SetOrientation: the width still reads 1080 right after the call
// and changes when the next frame runs. That frame also lays out the canvas again, and the panel
// near the lower-left corner stays there on the wider surface.
TEST_F(RenderTest, OrientationSwitchSwapsTheScreenNextFrameAndCanvasesFollow) {
  Panel("Corner", nullptr, 50, 50, 100, 100, Color::Red());
  Display::SetOrientation(Orientation::LANDSCAPE_LEFT);
  EXPECT_EQ(Screen::Width(), 1080);
  engine->RunFrame();
  EXPECT_EQ(Screen::Width(), 1920);
  EXPECT_EQ(Screen::Height(), 1080);
  EXPECT_NEAR(canvasRect->Size().x, 1920, 1e-3f);
  Render();
  EXPECT_EQ(surface->w, 1920);
  ExpectColor(50, 50, {255, 0, 0, 255});
  // Display and Screen are reached through static calls, not through an object of this test, so
  // turning back also leaves them upright when it ends.
  Display::SetOrientation(Orientation::PORTRAIT);
  engine->RunFrame();
  EXPECT_EQ(Screen::Width(), 1080);
}

}  // namespace
