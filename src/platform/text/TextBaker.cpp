/*
 * Paints a finished text layout into one picture, on the CPU. Bake first places the glyph bitmaps
 * in whole pixels and gathers the box that all ink needs, then allocates a canvas of just that
 * size and draws outline, sprites, glyphs and underlines in that order, later ones on top. Layout
 * positions are in units; multiplying by pixelScale gives pixels, and the box's top-left corner
 * (ox, oy) is subtracted when drawing on the canvas. The result's position and size are divided
 * back into units, so the caller can place the picture in the layout's own space.
 */
#include "platform/text/TextBaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/text/TextSpriteAtlas.h"

namespace platform {
namespace {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1/y1 exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Add(int ax0, int ay0, int ax1, int ay1) {
    if (ax1 <= ax0 || ay1 <= ay0) return;
    // The first real rectangle replaces the default zeros; a plain union would stretch the box to
    // the origin.
    if (Empty()) {
      *this = {ax0, ay0, ax1, ay1};
      return;
    }
    x0 = std::min(x0, ax0);
    y0 = std::min(y0, ay0);
    x1 = std::max(x1, ax1);
    y1 = std::max(y1, ay1);
  }
};

// Premultiplied floating-point canvas; converted to straight 8-bit RGBA at the end.
class PixelCanvas {
 public:
  PixelCanvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

  // Takes a straight colour and lays it over what is there. Half-opaque white on an empty pixel
  // stores 0.5 in all four channels. Pixels outside the canvas are ignored, which is what cuts the
  // drawing to the clip rectangle and the largest side.
  void Blend(int x, int y, float r, float g, float b, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    const float k = 1 - a;
    p[0] = r * a + p[0] * k;
    p[1] = g * a + p[1] * k;
    p[2] = b * a + p[2] * k;
    p[3] = a + p[3] * k;
  }

  // Divides the colour by its alpha again: the stored 0.5 white at alpha 0.5 comes out as 255,
  // 255, 255, 128. Gives null when SDL cannot create the surface; otherwise the surface belongs to
  // the caller.
  SDL_Surface* ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* out = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h_; ++y) {
      // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
      uint8_t* row = out + y * s->pitch;
      for (int x = 0; x < w_; ++x) {
        const float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
        const float a = std::clamp(p[3], 0.0f, 1.0f);
        const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        row[x * 4 + 0] = a > 0 ? byte(p[0] / a) : 0;
        row[x * 4 + 1] = a > 0 ? byte(p[1] / a) : 0;
        row[x * 4 + 2] = a > 0 ? byte(p[2] / a) : 0;
        row[x * 4 + 3] = byte(a);
      }
    }
    return s;
  }

  int Width() const { return w_; }
  int Height() const { return h_; }

 private:
  int w_, h_;
  std::vector<float> px_;
};

// Never below one pixel, so text too small to show has to be left out before this is called.
int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

// Samples an RGBA32 picture bilinearly at (u, v) in 0..1.
void Sample(SDL_Surface* s, float u, float v, float out[4]) {
  // The half shifts from picture edges to pixel centres. With a width of 4, u = 0.5 gives 1.5, an
  // even mix of columns 1 and 2; the clamp repeats the border pixels at the edges.
  const float fx = std::clamp(u * s->w - 0.5f, 0.0f, static_cast<float>(s->w - 1));
  const float fy = std::clamp(v * s->h - 0.5f, 0.0f, static_cast<float>(s->h - 1));
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, s->w - 1), y1 = std::min(y0 + 1, s->h - 1);
  const float tx = fx - x0, ty = fy - y0;
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  float acc[4] = {0, 0, 0, 0};
  const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
  const float wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const uint8_t* p = px + ys[j] * s->pitch + xs[i] * 4;
      const float w = wx[i] * wy[j];
      const float a = p[3] / 255.0f;
      // Colours are weighted by their alpha, so the hidden colour of fully transparent pixels does
      // not bleed into the edges. The division at the end makes the result straight again, as
      // Blend expects.
      acc[0] += p[0] / 255.0f * a * w;
      acc[1] += p[1] / 255.0f * a * w;
      acc[2] += p[2] / 255.0f * a * w;
      acc[3] += a * w;
    }
  out[3] = acc[3];
  for (int c = 0; c < 3; ++c) out[c] = acc[3] > 0 ? acc[c] / acc[3] : 0;
}

// A glyph's picture where it lands, top-left in layout pixels.
struct GlyphDraw {
  // Borrowed from the font library's cache, so the face must not be registered anew while the list
  // is in use.
  const GlyphBitmap* bitmap;
  int x, y;
  HtmlColor color;
};

int OutlinePixels(const TextSettings& settings, float pixelScale) {
  // Written as a negation so that NaN also means no outline.
  if (!(settings.outlineWidth > 0)) return 0;
  // A thin outline still gets one pixel: width 0.2 at scale 1 rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(settings.outlineWidth * pixelScale)));
}

// The glyphs that take ink, each widening box by itself and its outline.
std::vector<GlyphDraw> PlaceGlyphs(const TextLayoutResult& layout, const TextSettings& settings, float pixelScale,
                                   int outline, PixelBox& box) {
  FontLibrary& fonts = FontLibrary::Instance();
  std::vector<GlyphDraw> glyphs;
  glyphs.reserve(layout.glyphs.size());
  for (const PlacedGlyph& g : layout.glyphs) {
    if (g.size * pixelScale < 0.5f) continue;  // <size=0> text takes no ink
    const GlyphBitmap* bitmap = fonts.Bitmap(settings.font, g.style, PixelSize(g.size, pixelScale), g.codepoint);
    if (!bitmap || bitmap->width == 0) continue;
    // The pen is rounded first and the bitmap's whole-pixel offset added after. A baseline of 20
    // at scale 1.5 is row 30, and a top of -12 puts the first row at 18.
    const int x = static_cast<int>(std::lround(g.x * pixelScale)) + bitmap->left;
    const int y = static_cast<int>(std::lround(g.baseline * pixelScale)) + bitmap->top;
    glyphs.push_back({bitmap, x, y, g.color});
    box.Add(x - outline, y - outline, x + bitmap->width + outline, y + bitmap->height + outline);
  }
  return glyphs;
}

// A rectangle in units, widened outwards to whole pixels.
void AddUnitRect(PixelBox& box, float x, float y, float width, float height, float pixelScale) {
  // At scale 1.5, x = 1.2 and width = 2 run from 1.8 to 4.8 and cover pixels 1 up to, but not
  // including, 5.
  const auto down = [pixelScale](float v) { return static_cast<int>(std::floor(v * pixelScale)); };
  const auto up = [pixelScale](float v) { return static_cast<int>(std::ceil(v * pixelScale)); };
  box.Add(down(x), down(y), up(x + width), up(y + height));
}

// The picture's extent: everything drawn, cut to the clip rectangle and to the largest side.
PixelBox PictureBox(PixelBox box, const TextLayoutResult& layout, float pixelScale, bool clip, float width,
                    float height) {
  for (const PlacedSprite& s : layout.sprites) AddUnitRect(box, s.x, s.y, s.width, s.height, pixelScale);
  for (const TextBox& u : layout.underlines) AddUnitRect(box, u.x, u.y, u.width, u.height, pixelScale);
  if (clip) {
    const PixelBox rect{0, 0, static_cast<int>(std::ceil(width * pixelScale)),
                        static_cast<int>(std::ceil(height * pixelScale))};
    // Text wholly outside the rectangle leaves an inverted box, which Empty reports and Bake turns
    // into no picture.
    box.x0 = std::max(box.x0, rect.x0);
    box.y0 = std::max(box.y0, rect.y0);
    box.x1 = std::min(box.x1, rect.x1);
    box.y1 = std::min(box.y1, rect.y1);
  }
  // Keeps the left and top and gives up what lies beyond on the right and bottom. This must come
  // before the canvas is allocated, as it bounds its memory.
  box.x1 = std::min(box.x1, box.x0 + TextBaker::MAX_SIDE);
  box.y1 = std::min(box.y1, box.y0 + TextBaker::MAX_SIDE);
  return box;
}

// The union of the glyphs' coverage on a w x h canvas whose top-left is (ox, oy).
std::vector<uint8_t> CoverageMask(const std::vector<GlyphDraw>& glyphs, int w, int h, int ox, int oy) {
  std::vector<uint8_t> mask(static_cast<std::size_t>(w) * h, 0);
  for (const GlyphDraw& d : glyphs) {
    for (int y = 0; y < d.bitmap->height; ++y) {
      const int cy = d.y - oy + y;
      if (cy < 0 || cy >= h) continue;
      for (int x = 0; x < d.bitmap->width; ++x) {
        const int cx = d.x - ox + x;
        if (cx < 0 || cx >= w) continue;
        uint8_t& m = mask[static_cast<std::size_t>(cy) * w + cx];
        // The larger coverage wins where glyphs overlap, so a half-transparent outline does not
        // get denser there.
        m = std::max(m, d.bitmap->coverage[static_cast<std::size_t>(y) * d.bitmap->width + x]);
      }
    }
  }
  return mask;
}

// The offsets within about radius + 1/2 of the middle, so that a thin outline still reads round.
std::vector<std::pair<int, int>> Disc(int radius) {
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius + radius) disc.emplace_back(dx, dy);
  return disc;
}

// The glyphs' coverage widened by the outline radius, in the outline colour.
void DrawOutline(PixelCanvas& canvas, const std::vector<GlyphDraw>& glyphs, int outline, HtmlColor oc, int ox, int oy) {
  const int w = canvas.Width(), h = canvas.Height();
  const std::vector<uint8_t> mask = CoverageMask(glyphs, w, h, ox, oy);
  const std::vector<std::pair<int, int>> disc = Disc(outline);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t best = 0;
      for (const auto& [dx, dy] : disc) {
        const int sx = x + dx, sy = y + dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        best = std::max(best, mask[static_cast<std::size_t>(sy) * w + sx]);
        // Nothing can exceed full coverage, so the rest of the disc is skipped; inside solid
        // strokes this saves most of the work.
        if (best == 255) break;
      }
      if (best)
        canvas.Blend(x, y, oc.RedFraction(), oc.GreenFraction(), oc.BlueFraction(), best / 255.0f * oc.AlphaFraction());
    }
  }
}

void DrawSprite(PixelCanvas& canvas, const PlacedSprite& s, float pixelScale, int ox, int oy) {
  auto image = TextSpriteAtlas::Instance().Find(s.spriteIndex);
  // A sprite without a picture draws nothing, while its rectangle still counts in the picture's
  // box.
  if (!image || !image->Surface()) return;
  SDL_Surface* surface = image->Surface();
  const float px0 = s.x * pixelScale, py0 = s.y * pixelScale;
  const float pw = s.width * pixelScale, ph = s.height * pixelScale;
  if (pw <= 0 || ph <= 0) return;
  for (int y = static_cast<int>(std::floor(py0)); y < static_cast<int>(std::ceil(py0 + ph)); ++y) {
    for (int x = static_cast<int>(std::floor(px0)); x < static_cast<int>(std::ceil(px0 + pw)); ++x) {
      const float u = (x + 0.5f - px0) / pw, v = (y + 0.5f - py0) / ph;
      // Only pixels whose centre lies in the rectangle are drawn. From 1.2 with width 2 the loop
      // visits 1, 2 and 3, but the centre 3.5 gives u = 1.15 and is skipped.
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      float c[4];
      Sample(surface, u, v, c);
      canvas.Blend(x - ox, y - oy, c[0] * s.tint.RedFraction(), c[1] * s.tint.GreenFraction(),
                   c[2] * s.tint.BlueFraction(), c[3] * s.tint.AlphaFraction());
    }
  }
}

void DrawGlyph(PixelCanvas& canvas, const GlyphDraw& d, int ox, int oy) {
  const float r = d.color.RedFraction(), g = d.color.GreenFraction(), b = d.color.BlueFraction(),
              a = d.color.AlphaFraction();
  for (int y = 0; y < d.bitmap->height; ++y) {
    const uint8_t* row = &d.bitmap->coverage[static_cast<std::size_t>(y) * d.bitmap->width];
    for (int x = 0; x < d.bitmap->width; ++x)
      if (row[x]) canvas.Blend(d.x - ox + x, d.y - oy + y, r, g, b, row[x] / 255.0f * a);
  }
}

// At least one pixel tall, however thin the line.
void DrawUnderline(PixelCanvas& canvas, const TextBox& u, float pixelScale, int ox, int oy) {
  const int x0 = static_cast<int>(std::lround(u.x * pixelScale)),
            x1 = static_cast<int>(std::lround((u.x + u.width) * pixelScale));
  const int y0 = static_cast<int>(std::lround(u.y * pixelScale));
  // A line at 10.2 with height 0.3 at scale 1 rounds to 10 at both ends, and the minimum makes it
  // fill row 10.
  const int y1 = std::max(y0 + 1, static_cast<int>(std::lround((u.y + u.height) * pixelScale)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      canvas.Blend(x - ox, y - oy, u.color.RedFraction(), u.color.GreenFraction(), u.color.BlueFraction(),
                   u.color.AlphaFraction());
}

}  // namespace

BakedText TextBaker::Bake(const TextLayoutResult& layout, const TextSettings& settings, float pixelScale, bool clip,
                          float width, float height) {
  BakedText out;
  // The negated test also turns away NaN, and the second one infinity; either would make the
  // conversions to whole pixels meaningless.
  if (!(pixelScale > 0) || !std::isfinite(pixelScale)) return out;
  const int outline = OutlinePixels(settings, pixelScale);
  PixelBox glyphBox;
  const std::vector<GlyphDraw> glyphs = PlaceGlyphs(layout, settings, pixelScale, outline, glyphBox);
  const PixelBox box = PictureBox(glyphBox, layout, pixelScale, clip, width, height);
  // Nothing to draw, or everything clipped away: the result is returned as constructed, with no
  // image.
  if (box.Empty()) return out;

  PixelCanvas canvas(box.x1 - box.x0, box.y1 - box.y0);
  const int ox = box.x0, oy = box.y0;
  // The outline goes down for the whole text before any glyph; drawn glyph by glyph, it would
  // cover parts of its neighbours.
  if (outline > 0 && !glyphs.empty()) DrawOutline(canvas, glyphs, outline, settings.outlineColor, ox, oy);
  for (const PlacedSprite& s : layout.sprites) DrawSprite(canvas, s, pixelScale, ox, oy);
  for (const GlyphDraw& d : glyphs) DrawGlyph(canvas, d, ox, oy);
  for (const TextBox& u : layout.underlines) DrawUnderline(canvas, u, pixelScale, ox, oy);

  SDL_Surface* surface = canvas.ToSurface();
  if (!surface) return out;
  out.image = Image::FromSurface(surface);
  // Can be negative when ink reaches left of the layout's origin: an ox of -3 at scale 1.5 gives
  // -2.
  out.x = ox / pixelScale;
  out.y = oy / pixelScale;
  // Taken from the whole-pixel canvas and not from the layout, so the picture maps one to one onto
  // pixels at this scale: 31 pixels at scale 2 are 15.5 units.
  out.width = canvas.Width() / pixelScale;
  out.height = canvas.Height() / pixelScale;
  return out;
}

}  // namespace platform
