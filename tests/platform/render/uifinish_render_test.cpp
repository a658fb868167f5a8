// The software rasterizer checked against exact pixels (copies, stretches, tints, clips, and
// the triangles it hands to SDL kept in order), lists on their own canvas escaping the masks of
// what holds them, the graphic tint, sliced bars that fill, and pointer enter and exit.
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/widgets/UIImage.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Checks drawing at two levels. The rasterizer cases fill a DrawList by hand, draw it onto a 64 x
// 48 surface and compare pixels counted from the top-left. The UI cases build game objects, render
// them through UIRuntime and read pixels counted from the lower-left. AddRect feeds the first
// kind, Image and At the second, and both read colours through PixelAt. Channels are held as ints,
// so differences can go below zero and failures print numbers instead of characters.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Pixels from the top-left, as the draw list addresses them.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
  // Rows are stepped by pitch, which may be larger than four bytes times the width. The fixed byte
  // order holds only for 32-bit surfaces whose bytes lie in memory as red, green, blue, alpha,
  // which is what SDL_PIXELFORMAT_RGBA32 means on any machine.
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(Rgba got, Rgba want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.g, want.g, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.b, want.b, tolerance) << where << " got " << got;
  EXPECT_NEAR(got.a, want.a, tolerance) << where << " got " << got;
}

// A w x h texture whose pixel (x, y) is (10x+1, 10y+2, 3, alpha(x, y)).
std::shared_ptr<const Texture> Pattern(int w, int h, uint8_t alpha = 255) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // Each column and row gets its own value, so a wrong texel shows which one was picked: (3,
      // 2) is (31, 22, 3). Red stays within a byte up to x = 25 and green up to y = 25; larger
      // patterns would wrap.
      p[0] = static_cast<uint8_t>(10 * x + 1);
      p[1] = static_cast<uint8_t>(10 * y + 2);
      p[2] = 3;
      p[3] = alpha;
    }
  }
  return Texture::FromSurface(s, "pattern");
}

// Two triangles over the pixel rect (x0, y0)..(x1, y1) showing uv (u0, v0)..(u1, v1).
void AddRect(DrawList& list, const std::shared_ptr<const Texture>& texture, float x0, float y0, float x1, float y1,
             Color color, Rect uv = Rect(0, 0, 1, 1), std::optional<Rect> clip = std::nullopt) {
  DrawCommand& cmd = list.Begin(texture, clip, MaterialKind::DEFAULT);
  // Indices count from the vertices already in the command, so this holds whether Begin opens a
  // new command or returns one that has shapes in it.
  const int base = static_cast<int>(cmd.vertices.size());
  // The corners go bottom-left, top-left, top-right, bottom-right, with y growing downwards. The
  // larger v belongs to y1, so the picture stands upright, and the two triangles share the
  // diagonal from corner 0 to corner 2.
  cmd.vertices.push_back({x0, y1, color, uv.XMin(), uv.YMax()});
  cmd.vertices.push_back({x0, y0, color, uv.XMin(), uv.YMin()});
  cmd.vertices.push_back({x1, y0, color, uv.XMax(), uv.YMin()});
  cmd.vertices.push_back({x1, y1, color, uv.XMax(), uv.YMax()});
  for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
}

class RasterizerTest : public ::testing::Test {
 protected:
  // Every case gets a new surface. The cases that read pixels begin their list with a clear, so
  // the background they compare against is one they chose.
  void SetUp() override { surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32); }
  void TearDown() override { SDL_FreeSurface(surface); }
  void Draw(const DrawList& list) { SoftwareRasterizer(surface).Draw(list); }
  SDL_Surface* surface = nullptr;
};

TEST_F(RasterizerTest, PicturesAtTheirOwnSizeCopyExactlyAndStretchedOnesRepeatTexels) {
  const auto texture = Pattern(4, 3);
  DrawList list;
  list.AddClear(Color::Black());
  AddRect(list, texture, 5, 6, 9, 9, Color::White());
  // Twice as wide and three times as tall, from the picture's right half.
  AddRect(list, texture, 20, 10, 28, 19, Color::White(), Rect(0.5f, 0, 0.5f, 1));
  Draw(list);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(surface, 5 + x, 6 + y), (Rgba{10 * x + 1, 10 * y + 2, 3, 255}));
  }
  // The rectangle spans x 5 to 9 with the right edge left out: column 8 is its last, and columns 4
  // and 9 must keep the clear colour.
  EXPECT_EQ(PixelAt(surface, 4, 6), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(surface, 9, 6), (Rgba{0, 0, 0, 255}));
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The right half is two texels wide over 8 pixels, so each texel covers 4 columns, and three
      // texel rows over 9 pixels give 3 rows each. Pixel (5, 7) of the copy therefore shows texel
      // (2 + 5 / 4, 7 / 3) = (3, 2), which is (31, 22, 3). Exact equality also rules out smoothing
      // between texels.
      EXPECT_EQ(PixelAt(surface, 20 + x, 10 + y), (Rgba{10 * (2 + x / 4) + 1, 10 * (y / 3) + 2, 3, 255})) << x << "," << y;
    }
  }
}

TEST_F(RasterizerTest, TintAndAlphaBlendOverWhatIsThere) {
  const auto texture = Pattern(2, 2, 128);
  DrawList list;
  list.AddClear(Color::FromBytes(200, 100, 0));
  AddRect(list, texture, 0, 0, 2, 2, Color(1, 0.5f, 1, 0.5f));
  // A plain translucent fill.
  AddRect(list, Texture::White(), 10, 0, 12, 2, Color(0, 0, 1, 0.25f));
  Draw(list);
  // Texel (1, 0) = (11, 2, 3) at alpha 128, tinted by (1, .5, 1) and alpha .5: alpha 64.
  const double a = 64 / 255.0;
  // Worked out, red is 11 * 0.251 + 200 * 0.749, about 153. Green is first halved by the tint from
  // 2 to 1 and ends near 75, and blue ends near 1. The tolerance of 2 leaves room for integer
  // rounding in the blend, while the result stays opaque because the background is.
  ExpectNear(PixelAt(surface, 1, 0), {static_cast<int>(11 * a + 200 * (1 - a) + 0.5), static_cast<int>(1 * a + 100 * (1 - a) + 0.5),
                                      static_cast<int>(3 * a + 0.5), 255},
             2, "tinted texel");
  // A quarter of blue over (200, 100, 0) leaves three quarters of the background: 150, 75 and 255
  // / 4, about 64.
  ExpectNear(PixelAt(surface, 10, 1), {150, 75, 64, 255}, 2, "translucent fill");
  ExpectNear(PixelAt(surface, 5, 1), {200, 100, 0, 255}, 0, "untouched");
}

TEST_F(RasterizerTest, ClipsCutRectanglesAndTriangles) {
  DrawList list;
  list.AddClear(Color::Black());
  // The fill covers the whole surface, so the clip alone decides what turns red. It starts at (10,
  // 10) and is 5 wide and tall, so pixels 10 to 14 are inside, and 15 and 9 are the nearest ones
  // outside.
  AddRect(list, Texture::White(), 0, 0, 64, 48, Color::Red(), Rect(0, 0, 1, 1), Rect(10, 10, 5, 5));
  Draw(list);
  EXPECT_EQ(PixelAt(surface, 10, 10), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(surface, 14, 14), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(surface, 15, 14), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(surface, 9, 12), (Rgba{0, 0, 0, 255}));
}

TEST_F(RasterizerTest, TurnedShapesDrawBetweenRectanglesInListOrder) {
  DrawList list;
  list.AddClear(Color::Black());
  AddRect(list, Texture::White(), 0, 0, 64, 20, Color::Blue());
  // A diamond (a square turned 45 degrees) around (32, 24): not a rectangle, so triangles.
  DrawCommand& cmd = list.Begin(Texture::White(), std::nullopt, MaterialKind::DEFAULT);
  // The blue rectangle uses the same texture, clip and material, so Begin may hand back its
  // command; the base keeps the diamond's indices on its own vertices.
  const int base = static_cast<int>(cmd.vertices.size());
  for (auto [x, y] : {std::pair{32.0f, 10.0f}, {46.0f, 24.0f}, {32.0f, 38.0f}, {18.0f, 24.0f}}) {
    cmd.vertices.push_back({x, y, Color::Green(), 0.5f, 0.5f});
  }
  for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
  AddRect(list, Texture::White(), 30, 30, 64, 48, Color::Red());
  Draw(list);
  // A point is inside the diamond when its horizontal and vertical distances from (32, 24) add up
  // to less than 14. (32, 15) gives 9 and is inside, while (19, 11) gives 13 + 13 = 26 and is
  // outside.
  EXPECT_EQ(PixelAt(surface, 32, 24), (Rgba{0, 255, 0, 255})) << "the diamond's middle";
  EXPECT_EQ(PixelAt(surface, 32, 15), (Rgba{0, 255, 0, 255})) << "drawn over the earlier blue";
  EXPECT_EQ(PixelAt(surface, 19, 11), (Rgba{0, 0, 255, 255})) << "outside the diamond, the blue stays";
  // This point is 10 from the centre, so both the diamond and the red rectangle cover it. Green
  // here would mean the triangles were put off until after the rectangles.
  EXPECT_EQ(PixelAt(surface, 32, 34), (Rgba{255, 0, 0, 255})) << "the later red covers the diamond";
  EXPECT_EQ(PixelAt(surface, 20, 36), (Rgba{0, 0, 0, 255}));
}

TEST(RasterizerQuads, OnlyPlainRectanglesCount) {
  auto v = [](float x, float y, float u, float vv, Color c = Color::White()) { return DrawVertex{x, y, c, u, vv}; };
  SoftwareRasterizer::Quad q{};
  const int quad[6] = {0, 1, 2, 2, 3, 0};
  std::vector<DrawVertex> rect{v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)};
  // The accepted shape comes first, since a function that refused everything would pass all the
  // refusals below.
  ASSERT_TRUE(SoftwareRasterizer::AsQuad(rect, quad, q));
  EXPECT_FLOAT_EQ(q.x1, 10);
  EXPECT_FLOAT_EQ(q.v1, 1);
  struct Case {
    const char* name;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
  };
  // Each entry breaks one condition. The mirrored one has u falling from left to right, and the
  // turned picture has u changing down the left edge. The two halves on one side share the edge
  // from corner 0 to corner 1, so they overlap and leave part of the rectangle bare. The last one
  // takes its second triangle to a fifth vertex at (20, 20).
  const std::vector<Case> refused = {
      {"turned", {v(5, 0, 0, 0), v(10, 5, 1, 0), v(5, 10, 1, 1), v(0, 5, 0, 1)}, {0, 1, 2, 2, 3, 0}},
      {"mirrored", {v(0, 10, 1, 1), v(0, 0, 1, 0), v(10, 0, 0, 0), v(10, 10, 0, 1)}, {0, 1, 2, 2, 3, 0}},
      {"picture turned", {v(0, 10, 1, 1), v(0, 0, 0, 1), v(10, 0, 0, 0), v(10, 10, 1, 0)}, {0, 1, 2, 2, 3, 0}},
      {"shaded", {v(0, 10, 0, 1, Color::Red()), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)}, {0, 1, 2, 2, 3, 0}},
      {"two halves on one side", {v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)}, {0, 1, 2, 0, 1, 3}},
      {"two triangles apart", {v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1), v(20, 20, 0, 0)},
       {0, 1, 2, 2, 3, 4}},
  };
  for (const Case& c : refused) EXPECT_FALSE(SoftwareRasterizer::AsQuad(c.vertices, c.indices.data(), q)) << c.name;
}

class UiFinishTest : public UiTest {
 protected:
  void TearDown() override {
    // The last rendered surface belongs to the fixture and is still held here; it is null when a
    // case never called At.
    if (surface) SDL_FreeSurface(surface);
    UiTest::TearDown();
  }
  // The pixel at (x, y) from the lower-left, as canvases place things.
  Rgba At(int x, int y) {
    // The previous surface is freed before a new one is rendered, so only one is alive at a time
    // and a pixel must be copied out, as the returned Rgba is, to outlast the next call.
    if (surface) SDL_FreeSurface(surface);
    surface = UIRuntime::Get().RenderToSurface();
    // Canvas y grows upwards and surface rows grow downwards, so y = 0 reads the bottom row, h -
    // 1.
    return PixelAt(surface, x, surface->h - 1 - y);
  }
  UIImage* Image(const std::string& name, GameObject* parent, float x, float y, float w, float h, Color color) {
    // The position is the box's centre, measured from the parent's lower-left corner: a 200 x 200
    // box at (500, 1000) covers 400..600 x 900..1100.
    auto* image = Box(name, parent, x, y, w, h)->GetGameObject()->AddComponent<UIImage>();
    image->SetColor(color);
    return image;
  }
  SDL_Surface* surface = nullptr;
};

TEST_F(UiFinishTest, ACanvasSortedOnItsOwnIsNotCutByTheMasksAboveIt) {
  auto* viewport = Box("Viewport", nullptr, 500, 1000, 200, 200);  // 400..600 x 900..1100
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  // Centred on the viewport but twice as wide, this image spans 300..700, so it sticks out 100 on
  // either side of the mask.
  Image("Inside", viewport->GetGameObject(), 100, 100, 400, 50, Color::Red());
  // An open list hanging out of the viewport, on its own canvas.
  auto* list = Box("List", viewport->GetGameObject(), 100, -100, 200, 300);  // 400..600 x 650..950
  auto* listCanvas = list->GetGameObject()->AddComponent<Canvas>();
  // The override is what makes this nested canvas sort on its own, and with it the items below it
  // leave the viewport's mask.
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(5);
  UIImage* item = Image("Item", list->GetGameObject(), 100, 150, 200, 300, Color::Green());
  UIRuntime::Get().UpdateCanvases();
  EXPECT_FALSE(RectMask2D::ClipFor(item->GetGameObject()).has_value());
  // Child 0 is the red image, added first. It has no canvas of its own in between, so the
  // viewport's mask still applies.
  EXPECT_TRUE(RectMask2D::ClipFor(viewport->GetGameObject()->GetChild(0)).has_value());
  EXPECT_EQ(At(500, 700), (Rgba{0, 255, 0, 255})) << "the list draws below the viewport";
  // x = 650 lies within the red image but past the mask's edge at 600. Uncut, red would read 255.
  EXPECT_EQ(At(650, 1000).r, 0x0D) << "the masked image is still cut";
  EXPECT_EQ(UIRuntime::Get().Events().Raycast({500, 700}), item->GetGameObject()) << "and takes taps there";
  // A mask inside the list's own canvas still clips it.
  list->GetGameObject()->AddComponent<RectMask2D>();
  // The bar spans 200..800 x 690..710, so (750, 700) is inside the bar but outside the list's
  // 400..600, while (500, 700) is inside both. As a later sibling it also covers the green item.
  Image("Wide", list->GetGameObject(), 100, 50, 600, 20, Color::Blue());
  EXPECT_EQ(At(750, 700).b, 0x20) << "cut by the list's own mask";
  EXPECT_EQ(At(500, 700), (Rgba{0, 0, 255, 255}));
}

TEST_F(UiFinishTest, GraphicTintMultipliesTheColourWithoutChangingIt) {
  UIImage* image = Image("Tinted", nullptr, 100, 100, 50, 50, Color(1, 0.5f, 0, 1));
  image->SetTint(Color(0.5f, 1, 1, 1));
  EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
  // The product is (0.5, 0.5, 0), and half of 255 is 127.5, hence the tolerance of 1 for either
  // rounding.
  ExpectNear(At(100, 100), {128, 128, 0, 255}, 1, "tinted");
  image->SetColor(Color::White());
  EXPECT_EQ(image->Tint(), Color(0.5f, 1, 1, 1)) << "a new colour keeps the tint";
  ExpectNear(At(100, 100), {128, 255, 255, 255}, 1, "recoloured");
}

TEST_F(UiFinishTest, ASlicedSpriteFillsAsACutBarWithItsEndsKept) {
  auto sprite = Sprite::Load("ui/rounded/12");
  ASSERT_NE(sprite, nullptr);
  // Without a border there would be no rounded end to keep, and the width check below would prove
  // nothing.
  ASSERT_FALSE(sprite->Border().IsZero());
  UIImage* bar = Image("Bar", nullptr, 300, 300, 400, 50, Color::White());
  bar->SetSprite(sprite);
  bar->SetType(UIImage::Type::FILLED);
  bar->SetFillMethod(UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0.5f);
  Mesh mesh;
  bar->PopulateMesh(mesh);
  ASSERT_FALSE(mesh.Empty());
  const Rect r = bar->GetRectTransform()->GetRect();
  // The border is in sprite pixels and becomes canvas units at 100 units to the sprite unit: a
  // 12-pixel border at 50 pixels per unit would be 24 wide.
  const float border = sprite->Border().left * 100 / sprite->PixelsPerUnit();
  // The starting values lie far outside any bar, so the first vertex replaces x0 and x1. If no
  // vertex has the border's u, leftColumn stays at -1e9 and its check fails.
  float x0 = 1e9f, x1 = -1e9f, leftColumn = -1e9f;
  for (const UIVertex& v : mesh.Batches().front().vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    // The left corner's picture ends where the border ends.
    if (std::abs(v.uv.x - (sprite->UV().XMin() + sprite->Border().left / sprite->GetTexture()->Width())) < 1e-4f) {
      leftColumn = v.position.x;
    }
  }
  EXPECT_FLOAT_EQ(x0, r.XMin());
  // Half of the 400-wide bar is 200, so the cut falls at 300 on the canvas, which is why x = 450
  // further down must show background.
  EXPECT_NEAR(x1, r.XMin() + r.width * 0.5f, 1e-3) << "cut at the fill line";
  EXPECT_NEAR(leftColumn, r.XMin() + border, 1e-3) << "the rounded end keeps its width";
  // Its left end on screen is the same as the sliced, unfilled bar's.
  const Rgba filledCorner = At(100 + 2, 300);
  bar->SetType(UIImage::Type::SLICED);
  EXPECT_EQ(At(100 + 2, 300), filledCorner);
  bar->SetType(UIImage::Type::FILLED);
  EXPECT_EQ(At(450, 300).r, 0x0D) << "nothing past the fill";
}

// Records enter and exit as "name.Enter" / "name.Exit".
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  // The recorders share one log that they do not own, so the order across different objects is
  // recorded as well as the calls on each.
  HoverRecorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void OnPointerEnter(PointerEventData&) override { log_->push_back(name_ + ".Enter"); }
  void OnPointerExit(PointerEventData&) override { log_->push_back(name_ + ".Exit"); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(UiFinishTest, PointerEnterAndExitFollowThePointerOnceEachWay) {
  std::vector<std::string> log;
  Graphic* panel = Panel("Panel", nullptr, 300, 300, 400, 200);  // 100..500 x 200..400
  Graphic* a = Panel("A", panel->GetGameObject(), 100, 100, 100, 100);
  Graphic* b = Panel("B", panel->GetGameObject(), 300, 100, 100, 100);
  panel->GetGameObject()->AddComponent<HoverRecorder>("Panel", &log);
  a->GetGameObject()->AddComponent<HoverRecorder>("A", &log);
  b->GetGameObject()->AddComponent<HoverRecorder>("B", &log);
  Move({200, 300});
  // A lies inside the panel, so the pointer enters both, the outer one first; leaving runs the
  // other way, from the inside out.
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.Enter", "A.Enter"}));
  log.clear();
  Move({205, 305});
  EXPECT_TRUE(log.empty()) << "moving within A says nothing";
  Move({400, 300});
  // B spans 350..450 and is also a child of the panel. Only the part of the chain that differs is
  // told, so the panel gets neither an exit nor a second enter.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "B.Enter"})) << "the panel holds both";
  log.clear();
  Move({800, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"B.Exit", "Panel.Exit"}));
  log.clear();
  // A finger: in on the press, out when it lifts.
  Down({200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.Enter", "A.Enter"}));
  log.clear();
  Up({200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "Panel.Exit"}));
}

}  // namespace
