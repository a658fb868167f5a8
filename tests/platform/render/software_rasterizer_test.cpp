// The software rasterizer checked against exact pixels: copies, stretches, tints, clips, the
// triangles it hands to SDL kept in order between its own rectangles, and translucent spans
// blending to the same bytes whatever their width and place, and screenshots holding nothing but
// what their list draws whatever the memory held before.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/assets/Texture.h"
#include "platform/core/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/SdlDrawListBackend.h"
#include "platform/render/SoftwareRasterizer.h"
#include "support/pixels.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// A w x h texture whose pixel (x, y) is (10x+1, 10y+2, 3, alpha(x, y)).
std::shared_ptr<const Texture> Pattern(int w, int h, uint8_t alpha = 255) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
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
  const int base = static_cast<int>(cmd.vertices.size());
  cmd.vertices.push_back({x0, y1, color, uv.XMin(), uv.YMax()});
  cmd.vertices.push_back({x0, y0, color, uv.XMin(), uv.YMin()});
  cmd.vertices.push_back({x1, y0, color, uv.XMax(), uv.YMin()});
  cmd.vertices.push_back({x1, y1, color, uv.XMax(), uv.YMax()});
  for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
}

class RasterizerTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(PixelAt(surface, 4, 6), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(surface, 9, 6), (Rgba{0, 0, 0, 255}));
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(PixelAt(surface, 20 + x, 10 + y), (Rgba{10 * (2 + x / 4) + 1, 10 * (y / 3) + 2, 3, 255}))
          << x << "," << y;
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
  ExpectNear(PixelAt(surface, 1, 0),
             {static_cast<int>(11 * a + 200 * (1 - a) + 0.5), static_cast<int>(1 * a + 100 * (1 - a) + 0.5),
              static_cast<int>(3 * a + 0.5), 255},
             2, "tinted texel");
  ExpectNear(PixelAt(surface, 10, 1), {150, 75, 64, 255}, 2, "translucent fill");
  ExpectNear(PixelAt(surface, 5, 1), {200, 100, 0, 255}, 0, "untouched");
}

TEST_F(RasterizerTest, ClipsCutRectanglesAndTriangles) {
  DrawList list;
  list.AddClear(Color::Black());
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
  const int base = static_cast<int>(cmd.vertices.size());
  for (auto [x, y] : {std::pair{32.0f, 10.0f}, {46.0f, 24.0f}, {32.0f, 38.0f}, {18.0f, 24.0f}}) {
    cmd.vertices.push_back({x, y, Color::Green(), 0.5f, 0.5f});
  }
  for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(base + i);
  AddRect(list, Texture::White(), 30, 30, 64, 48, Color::Red());
  Draw(list);
  EXPECT_EQ(PixelAt(surface, 32, 24), (Rgba{0, 255, 0, 255})) << "the diamond's middle";
  EXPECT_EQ(PixelAt(surface, 32, 15), (Rgba{0, 255, 0, 255})) << "drawn over the earlier blue";
  EXPECT_EQ(PixelAt(surface, 19, 11), (Rgba{0, 0, 255, 255})) << "outside the diamond, the blue stays";
  EXPECT_EQ(PixelAt(surface, 32, 34), (Rgba{255, 0, 0, 255})) << "the later red covers the diamond";
  EXPECT_EQ(PixelAt(surface, 20, 36), (Rgba{0, 0, 0, 255}));
}

// A translucent span is blended eight, four or one pixel at a time depending on its width and
// where a pixel falls in it; every way must give the bytes a lone pixel gets over the same colour.
TEST_F(RasterizerTest, TranslucentSpansBlendAlikeAtEveryWidthAndPlace) {
  platform::SeedRandom(38);
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    // Every row its own colour, translucent ones too, so that alpha is blended as well.
    for (int y = 0; y < surface->h; ++y) {
      const uint8_t c[4] = {
          static_cast<uint8_t>(platform::RandomInt(0, 256)), static_cast<uint8_t>(platform::RandomInt(0, 256)),
          static_cast<uint8_t>(platform::RandomInt(0, 256)), static_cast<uint8_t>(platform::RandomInt(0, 256))};
      for (int x = 0; x < surface->w; ++x)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, c, 4);
    }
    const Color colour(platform::RandomFraction(), platform::RandomFraction(), platform::RandomFraction(),
                       platform::RandomRange(0.02f, 0.98f));
    const int width = 2 + round;  // up to 25: eight-, four- and one-pixel steps, and their mixes
    const int at = 2 + round % 5;
    DrawList list;
    AddRect(list, Texture::White(), 0, 0, 1, 48, colour);
    AddRect(list, Texture::White(), static_cast<float>(at), 0, static_cast<float>(at + width), 48, colour);
    const Rgba before = PixelAt(surface, 1, 7);
    Draw(list);
    for (int y = 0; y < surface->h; ++y) {
      const Rgba lone = PixelAt(surface, 0, y);
      for (int x = at; x < at + width; ++x) ASSERT_EQ(PixelAt(surface, x, y), lone) << x << "," << y;
      EXPECT_EQ(PixelAt(surface, at + width, y), PixelAt(surface, 1, y)) << "past the span, untouched";
    }
    // The blend itself, to within rounding: colour * a + what was there * (1 - a).
    const float a = colour.a;
    const Rgba blended = PixelAt(surface, 0, 7);
    ExpectNear(blended,
               {static_cast<int>(colour.r * 255 * a + before.r * (1 - a) + 0.5f),
                static_cast<int>(colour.g * 255 * a + before.g * (1 - a) + 0.5f),
                static_cast<int>(colour.b * 255 * a + before.b * (1 - a) + 0.5f),
                static_cast<int>(255 * a + before.a * (1 - a) + 0.5f)},
               3, "blended");
  }
}

// A random w x h picture, a quarter of its texels clear, the rest of any alpha.
std::shared_ptr<const Texture> RandomPicture(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      const bool clear = platform::RandomInt(0, 4) == 0;
      for (int k = 0; k < 4; ++k) p[k] = clear ? 0 : static_cast<uint8_t>(platform::RandomInt(0, 256));
    }
  }
  return Texture::FromSurface(s, "random");
}

void FillRandom(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w * 4; ++x) row[x] = static_cast<uint8_t>(platform::RandomInt(0, 256));
  }
}

// The blend written out one channel at a time: the picture's premultiplied texel times the
// premultiplied tint, then over what was there.
Rgba TintedOver(uint32_t texel, const uint8_t tint[4], Rgba under) {
  auto mul = [](int a, int b) { return (a * b + 128 + ((a * b + 128) >> 8)) >> 8; };
  const int pt[4] = {mul(tint[0], tint[3]), mul(tint[1], tint[3]), mul(tint[2], tint[3]), tint[3]};
  int t[4];
  for (int k = 0; k < 4; ++k) t[k] = mul(static_cast<int>((texel >> (8 * k)) & 0xFF), pt[k]);
  const int keep = 255 - t[3];
  return {std::min(255, t[0] + mul(under.r, keep)), std::min(255, t[1] + mul(under.g, keep)),
          std::min(255, t[2] + mul(under.b, keep)), std::min(255, t[3] + mul(under.a, keep))};
}

// Tinted pictures are blended eight pixels at a time where the CPU can, tinted on the way or
// through a tinted row kept for the screen rows that share it: every way must give the bytes
// the channel-by-channel sum gives.
TEST_F(RasterizerTest, TintedPicturesBlendToTheSameBytesHoweverTheyAreStretched) {
  platform::SeedRandom(3801);
  struct Case {
    const char* name;
    int width, height;  // on the screen; the picture is 21 x 6
  };
  const Case cases[] = {{"at its own size", 21, 6}, {"twice as tall", 21, 12}, {"three times as tall", 21, 18}};
  for (int round = 0; round < 6; ++round) {
    const auto picture = RandomPicture(21, 6);
    const std::vector<uint32_t>& texels = picture->Premultiplied(false);
    const uint8_t tint[4] = {
        static_cast<uint8_t>(platform::RandomInt(0, 256)), static_cast<uint8_t>(platform::RandomInt(0, 256)),
        static_cast<uint8_t>(platform::RandomInt(0, 256)), static_cast<uint8_t>(platform::RandomInt(1, 256))};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
      FillRandom(surface);
      std::vector<Rgba> under;
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) under.push_back(PixelAt(surface, 3 + x, 2 + y));
      DrawList list;
      AddRect(list, picture, 3, 2, static_cast<float>(3 + c.width), static_cast<float>(2 + c.height),
              Color::FromBytes(tint[0], tint[1], tint[2], tint[3]));
      Draw(list);
      const int stretch = c.height / 6;
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
          const uint32_t texel = texels[static_cast<std::size_t>(y / stretch) * 21 + x];
          ASSERT_EQ(PixelAt(surface, 3 + x, 2 + y), TintedOver(texel, tint, under[y * c.width + x])) << x << "," << y;
        }
      }
    }
  }
}

// A picture stretched wider than itself is tinted at its own width and spread in runs, and over
// rows of one colour (a clear, an opaque fill across) blended before it is spread: every run
// length, a run reaching the picture's right edge and the pixels beside it must come out as the
// channel-by-channel sum over what was there.
TEST_F(RasterizerTest, PicturesStretchedWiderBlendToTheSameBytesOverAnyBackground) {
  platform::SeedRandom(3802);
  struct Stretch {
    int texels, x0, x1;  // the picture's width and where it lands; odd over even: no texel edge on a pixel centre
  };
  const Stretch stretches[] = {{7, 3, 43}, {3, 1, 63}, {5, 20, 32}, {9, 0, 10}, {15, 2, 60}};
  struct Background {
    const char* name;
    std::function<void(DrawList&)> build;  // null: the random bytes the surface holds
  };
  const Background backgrounds[] = {
      {"random rows", nullptr},
      {"a translucent clear", [](DrawList& l) { l.AddClear(Color::FromBytes(40, 90, 200, 120)); }},
      {"an opaque fill across",
       [](DrawList& l) { AddRect(l, Texture::White(), 0, 0, 64, 48, Color::FromBytes(200, 30, 60, 255)); }},
      {"a picture over a clear",
       [under = RandomPicture(64, 48)](DrawList& l) {
         l.AddClear(Color::FromBytes(10, 20, 30, 255));
         AddRect(l, under, 0, 0, 64, 48, Color::FromBytes(255, 255, 255, 255));
       }},
  };
  const Color plain = Color::FromBytes(255, 255, 255, 255);
  for (const Stretch& st : stretches) {
    const auto picture = RandomPicture(st.texels, 3);
    const std::vector<uint32_t>& texels = picture->Premultiplied(false);
    for (const Background& bg : backgrounds) {
      for (const Color tint : {plain, Color::FromBytes(180, 250, 90, 200)}) {
        SCOPED_TRACE(std::string(bg.name) + ", " + std::to_string(st.texels) + " texels over " +
                     std::to_string(st.x1 - st.x0) + (tint == plain ? " plain" : " tinted"));
        FillRandom(surface);
        const std::vector<uint8_t> start(static_cast<uint8_t*>(surface->pixels),
                                         static_cast<uint8_t*>(surface->pixels) + surface->pitch * surface->h);
        DrawList list;
        if (bg.build) bg.build(list);
        Draw(list);
        std::vector<Rgba> under;
        for (int y = 0; y < surface->h; ++y)
          for (int x = 0; x < surface->w; ++x) under.push_back(PixelAt(surface, x, y));
        std::memcpy(surface->pixels, start.data(), start.size());
        // Three picture rows, four screen rows each.
        AddRect(list, picture, static_cast<float>(st.x0), 4, static_cast<float>(st.x1), 16, tint);
        Draw(list);
        const uint8_t t[4] = {Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b),
                              Color::ToByte(tint.a)};
        for (int y = 3; y <= 16; ++y) {
          for (int x = 0; x < surface->w; ++x) {
            const Rgba was = under[static_cast<std::size_t>(y) * surface->w + x];
            if (y < 4 || y >= 16 || x < st.x0 || x >= st.x1) {
              ASSERT_EQ(PixelAt(surface, x, y), was) << "outside the picture at " << x << "," << y;
              continue;
            }
            const int column = (2 * (x - st.x0) + 1) * st.texels / (2 * (st.x1 - st.x0));
            const uint32_t texel = texels[static_cast<std::size_t>((y - 4) / 4) * st.texels + column];
            ASSERT_EQ(PixelAt(surface, x, y), TintedOver(texel, t, was)) << x << "," << y;
          }
        }
      }
    }
  }
}

// Clear texels change nothing, so a picture's clear rows and the clear ends of its rows are not
// drawn at all: the rows under them keep what they show, also where they only repeat the row
// above and that row is drawn over, and where the picture is cut by a clip.
TEST_F(RasterizerTest, ClearRowsAndEndsOfAPictureLeaveWhatIsUnderThem) {
  platform::SeedRandom(3803);
  // 20 x 8: rows 0, 3, 4 and 7 clear, the others with clear ends of several lengths.
  const int inkFrom[8] = {-1, 0, 5, -1, -1, 9, 2, -1}, inkTo[8] = {-1, 20, 12, -1, -1, 10, 19, -1};
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 20, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 20; ++x) {
      auto* p = static_cast<uint8_t*>(art->pixels) + y * art->pitch + x * 4;
      const bool ink = x >= inkFrom[y] && x < inkTo[y];
      for (int k = 0; k < 4; ++k) p[k] = ink ? static_cast<uint8_t>(platform::RandomInt(1, 256)) : 0;
    }
  }
  const auto picture = Texture::FromSurface(art, "inked");
  const std::vector<uint32_t>& texels = picture->Premultiplied(false);
  struct Background {
    const char* name;
    std::function<void(DrawList&)> build;  // null: the random bytes the surface holds
  };
  const Background backgrounds[] = {
      {"random rows", nullptr},
      {"a clear, every row repeating the first", [](DrawList& l) { l.AddClear(Color::FromBytes(40, 90, 200, 255)); }},
      {"a clear with a band across it",
       [](DrawList& l) {
         l.AddClear(Color::FromBytes(40, 90, 200, 255));
         AddRect(l, Texture::White(), 0, 9, 64, 12, Color::FromBytes(250, 250, 10, 255));
       }},
  };
  const Color plain = Color::FromBytes(255, 255, 255, 255);
  for (const Background& bg : backgrounds) {
    for (const Color tint : {plain, Color::FromBytes(180, 250, 90, 200)}) {
      for (const std::optional<Rect> clip : {std::optional<Rect>{}, std::optional<Rect>{Rect(11, 0, 40, 48)}}) {
        SCOPED_TRACE(std::string(bg.name) + (tint == plain ? ", plain" : ", tinted") + (clip ? ", clipped" : ""));
        FillRandom(surface);
        const std::vector<uint8_t> start(static_cast<uint8_t*>(surface->pixels),
                                         static_cast<uint8_t*>(surface->pixels) + surface->pitch * surface->h);
        DrawList list;
        if (bg.build) bg.build(list);
        Draw(list);
        std::vector<Rgba> under;
        for (int y = 0; y < surface->h; ++y)
          for (int x = 0; x < surface->w; ++x) under.push_back(PixelAt(surface, x, y));
        std::memcpy(surface->pixels, start.data(), start.size());
        // At its own size from (6, 5), over the band's rows.
        AddRect(list, picture, 6, 5, 26, 13, tint, Rect(0, 0, 1, 1), clip);
        // A second, later command over the rows below the picture: they must still hold their bytes.
        AddRect(list, Texture::White(), 40, 13, 50, 20, Color::FromBytes(0, 0, 0, 128));
        Draw(list);
        const uint8_t t[4] = {Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b),
                              Color::ToByte(tint.a)};
        for (int y = 0; y < 13; ++y) {
          for (int x = 0; x < surface->w; ++x) {
            const Rgba was = under[static_cast<std::size_t>(y) * surface->w + x];
            const bool inside = y >= 5 && x >= 6 && x < 26 && (!clip || x >= 11);
            const uint32_t texel = inside ? texels[static_cast<std::size_t>(y - 5) * 20 + (x - 6)] : 0;
            ASSERT_EQ(PixelAt(surface, x, y), TintedOver(texel, t, was)) << x << "," << y;
          }
        }
        for (int y = 13; y < surface->h; ++y)
          ASSERT_EQ(PixelAt(surface, 30, y), under[static_cast<std::size_t>(y) * surface->w + 30]) << "below, row " << y;
      }
    }
  }
}

// Whatever an opaque fill of the whole target covers is never drawn; the list must still come
// out as if everything had been drawn in order.
TEST_F(RasterizerTest, AnOpaqueFillOfTheWholeScreenHidesOnlyWhatIsBeforeIt) {
  const Rgba green{0, 255, 0, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
  auto cover = [](DrawList& list, Color colour, float x0 = 0, std::optional<Rect> clip = std::nullopt) {
    AddRect(list, Texture::White(), x0, 0, 64, 48, colour, Rect(0, 0, 1, 1), clip);
  };
  auto diamond = [](DrawList& list) {
    DrawCommand& cmd = list.Begin(Texture::White(), std::nullopt, MaterialKind::DEFAULT);
    const int base = static_cast<int>(cmd.vertices.size());
    for (auto [x, y] : {std::pair{32.0f, 10.0f}, {46.0f, 24.0f}, {32.0f, 38.0f}})
      cmd.vertices.push_back({x, y, Color::Blue(), 0.5f, 0.5f});
    for (int i : {0, 1, 2}) cmd.indices.push_back(base + i);
  };
  struct Case {
    const char* name;
    std::function<void(DrawList&)> build;
    std::vector<std::tuple<int, int, Rgba>> expect;
  };
  const std::vector<Case> cases = {
      {"the clear and earlier shapes go under it, later ones show",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         AddRect(l, Texture::White(), 0, 0, 10, 10, Color::Blue());
         cover(l, Color::Green());
         AddRect(l, Texture::White(), 40, 30, 50, 40, Color::Red());
       },
       {{5, 5, green}, {0, 0, green}, {63, 47, green}, {45, 35, red}}},
      {"earlier quads and a turned triangle of its own batch go under it",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         diamond(l);
         AddRect(l, Texture::White(), 0, 0, 10, 10, Color::Blue());
         cover(l, Color::Green());
         AddRect(l, Texture::White(), 40, 30, 50, 40, Color::Red());
       },
       {{5, 5, green}, {32, 20, green}, {45, 35, red}}},
      {"a sprite mask written before it still cuts what comes after",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         DrawCommand& mask = l.BeginMask(Texture::White(), 0);
         for (auto [x, y] : {std::pair{0.0f, 20.0f}, {0.0f, 0.0f}, {20.0f, 0.0f}, {20.0f, 20.0f}})
           mask.vertices.push_back({x, y, Color::White(), 0, 0});
         for (int i : {0, 1, 2, 2, 3, 0}) mask.indices.push_back(i);
         cover(l, Color::Green());
         DrawCommand& cmd =
             l.Begin(Texture::White(), std::nullopt, MaterialKind::DEFAULT, SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
         for (auto [x, y] : {std::pair{10.0f, 30.0f}, {10.0f, 10.0f}, {30.0f, 10.0f}, {30.0f, 30.0f}})
           cmd.vertices.push_back({x, y, Color::Red(), 0, 0});
         for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(i);
       },
       {{15, 15, red}, {25, 25, green}, {5, 5, green}}},
      {"one step short of opaque, what is under shows through",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         cover(l, Color::FromBytes(0, 255, 0, 254));
       },
       {{5, 5, Rgba{1, 255, 1, 255}}}},
      {"clipped to part of the screen, it hides only that part",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         cover(l, Color::Green(), 0, Rect(0, 0, 32, 48));
       },
       {{5, 5, green}, {40, 5, white}}},
      {"short of one edge, the edge keeps what was there",
       [&](DrawList& l) {
         l.AddClear(Color::White());
         cover(l, Color::Green(), 1);
       },
       {{0, 5, white}, {1, 5, green}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillRandom(surface);
    DrawList list;
    c.build(list);
    Draw(list);
    for (const auto& [x, y, want] : c.expect) EXPECT_EQ(PixelAt(surface, x, y), want) << x << "," << y;
  }
}

// Rows that hold the same bytes and are drawn the same way are drawn once and copied: a row
// changed in between, whichever way, must be drawn on its own again.
TEST_F(RasterizerTest, RowsAlikeAreDrawnAlikeOnlyWhileTheyStayAlike) {
  const Color dark = Color::FromBytes(20, 40, 60);
  auto mul = [](int a, int b) { return (a * b + 128 + ((a * b + 128) >> 8)) >> 8; };
  // The veil drawn last over everything: a translucent fill, or a one-texel picture of the same
  // colour stretched over the screen; p is its premultiplied pixel.
  SDL_Surface* texel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  const uint8_t veilBytes[4] = {200, 100, 50, 128};
  std::memcpy(texel->pixels, veilBytes, 4);
  const auto veilPicture = Texture::FromSurface(texel, "veil");
  const uint32_t pictured = veilPicture->Premultiplied(false)[0];
  const Rgba filled{mul(200, 128), mul(100, 128), mul(50, 128), 128};
  const Rgba fromPicture{static_cast<int>(pictured & 0xFF), static_cast<int>((pictured >> 8) & 0xFF),
                         static_cast<int>((pictured >> 16) & 0xFF), static_cast<int>(pictured >> 24)};
  auto over = [&](Rgba p, Rgba under) {
    const int keep = 255 - p.a;
    return Rgba{p.r + mul(under.r, keep), p.g + mul(under.g, keep), p.b + mul(under.b, keep), p.a + mul(under.a, keep)};
  };
  const Rgba darkPixel{20, 40, 60, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
  const auto texelOfPattern = Pattern(1, 1);  // (1, 2, 3)
  struct Case {
    const char* name;
    std::function<void(DrawList&)> between;  // drawn between the clear and the veil
    int row;                                 // the row it changes at x = 8
    Rgba changed;
  };
  const std::vector<Case> cases = {
      {"a rectangle", [](DrawList& l) { AddRect(l, Texture::White(), 5, 10, 12, 11, Color::Red()); }, 10, red},
      {"a picture", [&](DrawList& l) { AddRect(l, texelOfPattern, 5, 21, 12, 22, Color::White()); }, 21,
       Rgba{1, 2, 3, 255}},
      {"a turned triangle",
       [](DrawList& l) {
         DrawCommand& cmd = l.Begin(Texture::White(), std::nullopt, MaterialKind::DEFAULT);
         for (auto [x, y] : {std::pair{0.0f, 30.0f}, {30.0f, 30.0f}, {0.0f, 31.0f}})
           cmd.vertices.push_back({x, y, Color::Green(), 0.5f, 0.5f});
         for (int i : {0, 1, 2}) cmd.indices.push_back(i);
       },
       30, green},
      {"a masked rectangle",
       [](DrawList& l) {
         DrawCommand& mask = l.BeginMask(Texture::White(), 0);
         for (auto [x, y] : {std::pair{0.0f, 41.0f}, {0.0f, 40.0f}, {10.0f, 40.0f}, {10.0f, 41.0f}})
           mask.vertices.push_back({x, y, Color::White(), 0, 0});
         for (int i : {0, 1, 2, 2, 3, 0}) mask.indices.push_back(i);
         DrawCommand& cmd =
             l.Begin(Texture::White(), std::nullopt, MaterialKind::DEFAULT, SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
         for (auto [x, y] : {std::pair{0.0f, 48.0f}, {0.0f, 0.0f}, {64.0f, 0.0f}, {64.0f, 48.0f}})
           cmd.vertices.push_back({x, y, Color::Red(), 0, 0});
         for (int i : {0, 1, 2, 2, 3, 0}) cmd.indices.push_back(i);
       },
       40, red},
  };
  for (const bool picture : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (picture ? ", under a stretched picture" : ", under a fill"));
      FillRandom(surface);
      DrawList list;
      list.AddClear(dark);
      c.between(list);
      if (picture)
        AddRect(list, veilPicture, 0, 0, 64, 48, Color::White());
      else
        AddRect(list, Texture::White(), 0, 0, 64, 48, Color::FromBytes(200, 100, 50, 128));
      Draw(list);
      const Rgba p = picture ? fromPicture : filled;
      for (int y = 0; y < surface->h; ++y) {
        ASSERT_EQ(PixelAt(surface, 8, y), over(p, y == c.row ? c.changed : darkPixel)) << "row " << y;
        ASSERT_EQ(PixelAt(surface, 60, y), over(p, darkPixel)) << "row " << y;
      }
    }
  }
}

// A screenshot's surface is not zeroed when its list clears it first, so every pixel must come
// from the list: the clear colour or what is drawn, and without a clear the zeros of a new surface.
TEST(ScreenshotSurface, HoldsOnlyWhatItsListDraws) {
  const Rgba clearColour{12, 34, 56, 255}, red{255, 0, 0, 255}, none{0, 0, 0, 0};
  for (const bool clears : {true, false, true, false}) {
    SCOPED_TRACE(clears);
    // Leaves memory of the same size full of white for the next surface to be given.
    DrawList white;
    white.AddClear(Color::White());
    SDL_FreeSurface(SdlDrawListBackend::RenderToSurface(white, 97, 61));
    DrawList list;
    if (clears) list.AddClear(Color::FromBytes(12, 34, 56));
    AddRect(list, Texture::White(), 10, 5, 20, 15, Color::Red());
    SDL_Surface* shot = SdlDrawListBackend::RenderToSurface(list, 97, 61);
    ASSERT_NE(shot, nullptr);
    int wrong = 0;
    for (int y = 0; y < shot->h; ++y) {
      for (int x = 0; x < shot->w; ++x) {
        const bool inRect = x >= 10 && x < 20 && PixelAt(shot, x, y) == red;
        if (!inRect && PixelAt(shot, x, y) != (clears ? clearColour : none)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    int reds = 0;
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < shot->w; ++x) reds += PixelAt(shot, x, y) == red;
    EXPECT_EQ(reds, 100);
    SDL_FreeSurface(shot);
  }
}

TEST(RasterizerQuads, OnlyPlainRectanglesCount) {
  auto v = [](float x, float y, float u, float vv, Color c = Color::White()) { return DrawVertex{x, y, c, u, vv}; };
  SoftwareRasterizer::Quad q{};
  const int quad[6] = {0, 1, 2, 2, 3, 0};
  std::vector<DrawVertex> rect{v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)};
  ASSERT_TRUE(SoftwareRasterizer::AsQuad(rect, quad, q));
  EXPECT_FLOAT_EQ(q.x1, 10);
  EXPECT_FLOAT_EQ(q.v1, 1);
  struct Case {
    const char* name;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
  };
  const std::vector<Case> refused = {
      {"turned", {v(5, 0, 0, 0), v(10, 5, 1, 0), v(5, 10, 1, 1), v(0, 5, 0, 1)}, {0, 1, 2, 2, 3, 0}},
      {"mirrored", {v(0, 10, 1, 1), v(0, 0, 1, 0), v(10, 0, 0, 0), v(10, 10, 0, 1)}, {0, 1, 2, 2, 3, 0}},
      {"picture turned", {v(0, 10, 1, 1), v(0, 0, 0, 1), v(10, 0, 0, 0), v(10, 10, 1, 0)}, {0, 1, 2, 2, 3, 0}},
      {"shaded", {v(0, 10, 0, 1, Color::Red()), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)}, {0, 1, 2, 2, 3, 0}},
      {"two halves on one side", {v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1)}, {0, 1, 2, 0, 1, 3}},
      {"two triangles apart",
       {v(0, 10, 0, 1), v(0, 0, 0, 0), v(10, 0, 1, 0), v(10, 10, 1, 1), v(20, 20, 0, 0)},
       {0, 1, 2, 2, 3, 4}},
  };
  for (const Case& c : refused) EXPECT_FALSE(SoftwareRasterizer::AsQuad(c.vertices, c.indices.data(), q)) << c.name;
}

}  // namespace
