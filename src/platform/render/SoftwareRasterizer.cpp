#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TUVEX_BLEND_AVX2 1
#endif

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraySurface.h"

namespace platform {
namespace {

// Pixels are handled as 32-bit words with the alpha byte on top.
static_assert(std::endian::native == std::endian::little);

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The first pixel whose centre is at or after a: the rule SDL's triangle filler follows too, so
// a rectangle covers the same pixels either way.
int PixelEdge(float a) { return static_cast<int>(std::ceil(a - 0.5f)); }

// a * b / 255, rounded.
inline uint32_t Mul(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// The RGBA32 pixel (bytes R, G, B, A in memory) with its colour multiplied by its alpha, as the
// blend adds it: dst = src + dst * (1 - srcAlpha) on every channel, alpha included.
inline uint32_t Premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint8_t bytes[4] = {static_cast<uint8_t>(Mul(r, a)), static_cast<uint8_t>(Mul(g, a)), static_cast<uint8_t>(Mul(b, a)),
                      static_cast<uint8_t>(a)};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

// Every byte of pixel times k / 255, two channels per multiply.
inline uint32_t Scale(uint32_t pixel, uint32_t k) {
  uint32_t rb = (pixel & 0x00FF00FFu) * k + 0x00800080u;
  uint32_t ga = ((pixel >> 8) & 0x00FF00FFu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ga;
}

// A premultiplied pixel times a tint, channel by channel (alpha included).
inline uint32_t Tint(uint32_t pixel, const uint8_t c[4]) {
  return Mul(pixel & 0xFFu, c[0]) | (Mul((pixel >> 8) & 0xFFu, c[1]) << 8) | (Mul((pixel >> 16) & 0xFFu, c[2]) << 16) |
         (Mul(pixel >> 24, c[3]) << 24);
}

#if defined(TUVEX_BLEND_AVX2)
// BlendRow eight pixels at a time, on CPUs that have AVX2; the same lanes and the same sums as
// the four-pixel steps, so the same bytes come out. Gives how many pixels it blended.
__attribute__((target("avx2"))) std::size_t BlendRowAvx2(uint32_t* row, const uint32_t* src, std::size_t n) {
  std::size_t i = 0;
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255), half = _mm256_set1_epi16(128);
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_testz_si256(s, s)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
    const __m256i inv32 = _mm256_sub_epi32(full, _mm256_srli_epi32(s, 24));
    const __m256i inv16 = _mm256_or_si256(inv32, _mm256_slli_epi32(inv32, 16));
    __m256i lo =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(inv16, inv16)), half);
    __m256i hi =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(inv16, inv16)), half);
    lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
  }
  return i;
}

bool HasAvx2() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return has;
}
#endif

// row[i] = src[i] + row[i] * (1 - alpha of src[i]) for n premultiplied pixels; eight at a time
// where the CPU has AVX2, four where SSE2 is there (every x86-64), sixteen-bit lanes being wide
// enough for byte * byte.
void BlendRow(uint32_t* row, const uint32_t* src, std::size_t n) {
  std::size_t i = 0;
#if defined(TUVEX_BLEND_AVX2)
  if (HasAvx2()) i = BlendRowAvx2(row, src, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), half = _mm_set1_epi16(128);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Runs of clear pixels (around every letter) leave the row as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i inv32 = _mm_sub_epi32(full, _mm_srli_epi32(s, 24));
    const __m128i inv16 = _mm_or_si128(inv32, _mm_slli_epi32(inv32, 16));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv16, inv16)), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv16, inv16)), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
  }
#endif
  for (; i < n; ++i) row[i] = src[i] + Scale(row[i], 255 - (src[i] >> 24));
}

// out[i] = in[i] times c, channel by channel; in and out may be the same.
void TintRow(uint32_t* out, const uint32_t* in, std::size_t n, const uint8_t c[4]) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i tint = _mm_setr_epi16(c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3]);
  for (; i + 4 <= n; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), tint), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), tint), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = Tint(in[i], c);
}

void Shade(const Color& color, bool gray, uint8_t out[4]) {
  Color c = color;
  if (gray) {
    const float l = c.Grayscale();
    c = Color(l, l, l, c.a);
  }
  out[0] = Color::ToByte(c.r);
  out[1] = Color::ToByte(c.g);
  out[2] = Color::ToByte(c.b);
  out[3] = Color::ToByte(c.a);
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(SDL_Surface* target) : target_(target) {}

SoftwareRasterizer::~SoftwareRasterizer() {
  for (auto* map : {&grays_, &textures_, &grayTextures_}) {
    for (auto& [id, e] : *map) {
      if (e.surface) SDL_FreeSurface(e.surface);
      if (e.texture) SDL_DestroyTexture(e.texture);
    }
  }
  if (fallback_) SDL_DestroyRenderer(fallback_);
}

bool SoftwareRasterizer::AsQuad(const std::vector<DrawVertex>& vertices, const int* t, Quad& q) {
  int corner[4];
  int n = 0;
  for (int k = 0; k < 6; ++k) {
    bool seen = false;
    for (int m = 0; m < n; ++m) seen = seen || corner[m] == t[k];
    if (seen) continue;
    if (n == 4) return false;
    corner[n++] = t[k];
  }
  if (n != 4) return false;
  const DrawVertex& first = vertices[corner[0]];
  q.x0 = q.x1 = first.x;
  q.y0 = q.y1 = first.y;
  for (int k = 1; k < 4; ++k) {
    const DrawVertex& v = vertices[corner[k]];
    q.x0 = std::min(q.x0, v.x);
    q.x1 = std::max(q.x1, v.x);
    q.y0 = std::min(q.y0, v.y);
    q.y1 = std::max(q.y1, v.y);
  }
  if (q.x1 - q.x0 < 1e-3f || q.y1 - q.y0 < 1e-3f) return false;
  bool have[4] = {false, false, false, false};
  for (int k = 0; k < 4; ++k) {
    const DrawVertex& v = vertices[corner[k]];
    if (!(v.color == first.color)) return false;
    const bool left = Near(v.x, q.x0), top = Near(v.y, q.y0);
    if ((!left && !Near(v.x, q.x1)) || (!top && !Near(v.y, q.y1))) return false;
    const int slot = (left ? 0 : 1) + (top ? 0 : 2);
    if (have[slot]) return false;
    have[slot] = true;
    (left ? q.u0 : q.u1) = v.u;
    (top ? q.v0 : q.v1) = v.v;
  }
  // u follows x alone and v follows y alone, or the picture is sheared or turned.
  for (int k = 0; k < 4; ++k) {
    const DrawVertex& v = vertices[corner[k]];
    if (!Near(v.u, Near(v.x, q.x0) ? q.u0 : q.u1) || !Near(v.v, Near(v.y, q.y0) ? q.v0 : q.v1)) return false;
  }
  if (q.u1 < q.u0 || q.v1 < q.v0) return false;
  // The two triangles must share a diagonal, or they do not fill the rectangle.
  int shared[2];
  int s = 0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 3; b < 6; ++b) {
      if (t[a] == t[b] && s < 2) shared[s++] = t[a];
    }
  }
  return s == 2 && !Near(vertices[shared[0]].x, vertices[shared[1]].x) &&
         !Near(vertices[shared[0]].y, vertices[shared[1]].y);
}

void SoftwareRasterizer::Fill(const Clip& clip, const Quad& q, const uint8_t c[4]) {
  const int x0 = std::max(clip.x0, PixelEdge(q.x0)), x1 = std::min(clip.x1, PixelEdge(q.x1));
  const int y0 = std::max(clip.y0, PixelEdge(q.y0)), y1 = std::min(clip.y1, PixelEdge(q.y1));
  if (x0 >= x1 || y0 >= y1 || c[3] == 0) return;
  auto* base = static_cast<uint8_t*>(target_->pixels);
  const uint32_t colour = Premultiplied(c[0], c[1], c[2], c[3]);
  if (c[3] != 255) span_.assign(static_cast<std::size_t>(x1 - x0), colour);
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + y * target_->pitch);
    if (c[3] == 255)
      std::fill(row + x0, row + x1, colour);
    else
      BlendRow(row + x0, span_.data(), span_.size());
  }
}

void SoftwareRasterizer::Copy(const Clip& clip, const Quad& q, const uint8_t c[4], const Texture& texture, bool gray) {
  const int x0 = std::max(clip.x0, PixelEdge(q.x0)), x1 = std::min(clip.x1, PixelEdge(q.x1));
  const int y0 = std::max(clip.y0, PixelEdge(q.y0)), y1 = std::min(clip.y1, PixelEdge(q.y1));
  if (x0 >= x1 || y0 >= y1 || c[3] == 0) return;
  const std::vector<uint32_t>& texels = texture.Premultiplied(gray);
  const int tw = texture.Width(), th = texture.Height();
  if (texels.size() != static_cast<std::size_t>(tw) * th || tw <= 0 || th <= 0) return;
  // Nearest texel at each pixel's centre, as the triangle filler samples.
  const float kx = (q.u1 - q.u0) * tw / (q.x1 - q.x0), ky = (q.v1 - q.v0) * th / (q.y1 - q.y0);
  const float ux = q.u0 * tw - q.x0 * kx, vy = q.v0 * th - q.y0 * ky;
  const std::size_t width = static_cast<std::size_t>(x1 - x0);
  columns_.resize(width);
  for (int x = x0; x < x1; ++x)
    columns_[x - x0] = std::clamp(static_cast<int>(std::floor(ux + (x + 0.5f) * kx)), 0, tw - 1);
  const bool plain = c[0] == 255 && c[1] == 255 && c[2] == 255 && c[3] == 255;
  // Premultiplied colour takes the tint's alpha as well as its colour.
  const uint8_t tint[4] = {static_cast<uint8_t>(Mul(c[0], c[3])), static_cast<uint8_t>(Mul(c[1], c[3])),
                           static_cast<uint8_t>(Mul(c[2], c[3])), c[3]};
  // A picture drawn at its own width reads its rows in place.
  bool contiguous = true;
  for (std::size_t i = 1; contiguous && i < width; ++i) contiguous = columns_[i] == columns_[0] + static_cast<int>(i);
  // Otherwise one row of the picture, stretched and tinted, serves every screen row that
  // samples it: stretched pictures (panels, the spotlight) reuse it for many rows.
  span_.resize(width);
  auto* base = static_cast<uint8_t*>(target_->pixels);
  int spanRow = -1;
  for (int y = y0; y < y1; ++y) {
    const int ty = std::clamp(static_cast<int>(std::floor(vy + (y + 0.5f) * ky)), 0, th - 1);
    const uint32_t* srcRow = texels.data() + static_cast<std::size_t>(ty) * tw;
    const uint32_t* src = srcRow + columns_[0];
    if (!(contiguous && plain)) {
      if (ty != spanRow) {
        spanRow = ty;
        if (!contiguous) {
          for (std::size_t i = 0; i < width; ++i) span_[i] = srcRow[columns_[i]];
          src = span_.data();
        }
        if (!plain) TintRow(span_.data(), src, width, tint);
      }
      src = span_.data();
    }
    BlendRow(reinterpret_cast<uint32_t*>(base + y * target_->pitch) + x0, src, width);
  }
}

void SoftwareRasterizer::Geometry(const DrawCommand& cmd, const Clip& clip, const std::vector<int>& indices) {
  if (indices.empty()) return;
  if (!fallback_) {
    fallback_ = SDL_CreateSoftwareRenderer(target_);
    if (!fallback_) {
      LogWarning("renderer: no software renderer: {}", SDL_GetError());
      return;
    }
    SDL_SetRenderDrawBlendMode(fallback_, SDL_BLENDMODE_BLEND);
  }
  const bool gray = cmd.material == MaterialKind::GRAYSCALE;
  SDL_Texture* texture = TextureFor(cmd.texture, gray);
  if (!texture) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(indices.size());
  for (int i : indices) {
    const DrawVertex& v = cmd.vertices[i];
    uint8_t c[4];
    Shade(v.color, gray, c);
    vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{c[0], c[1], c[2], c[3]}, SDL_FPoint{v.u, v.v}});
  }
  const SDL_Rect rect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
  SDL_RenderSetClipRect(fallback_, &rect);
  if (SDL_RenderGeometry(fallback_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0) != 0) {
    LogWarning("renderer: geometry refused: {}", SDL_GetError());
  }
  // Drawn now, before the next rectangle lands on top of it.
  SDL_RenderFlush(fallback_);
}

SDL_Surface* SoftwareRasterizer::SourceFor(const std::shared_ptr<const Texture>& texture, bool gray) {
  SDL_Surface* surface = texture->Surface();
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
  if (!gray) return surface;
  if (auto it = grays_.find(texture->Id()); it != grays_.end()) return it->second.surface;
  SDL_Surface* copy = GraySurface::CopyOf(surface);
  if (!copy) return nullptr;
  grays_[texture->Id()] = Entry{texture, copy, nullptr};
  return copy;
}

SDL_Texture* SoftwareRasterizer::TextureFor(const std::shared_ptr<const Texture>& texture, bool gray) {
  const std::shared_ptr<const Texture>& t = texture ? texture : Texture::White();
  if (!t || !t->Surface()) return nullptr;
  auto& map = gray ? grayTextures_ : textures_;
  if (auto it = map.find(t->Id()); it != map.end()) return it->second.texture;
  SDL_Surface* source = gray ? SourceFor(t, true) : t->Surface();
  if (!source) return nullptr;
  SDL_Texture* made = SDL_CreateTextureFromSurface(fallback_, source);
  if (!made) {
    LogWarning("renderer: cannot make a texture for {}: {}", t->Name(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  map[t->Id()] = Entry{t, nullptr, made};
  return made;
}

void SoftwareRasterizer::Purge() {
  for (auto* map : {&grays_, &textures_, &grayTextures_}) {
    for (auto it = map->begin(); it != map->end();) {
      if (it->second.source.expired()) {
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
}

void SoftwareRasterizer::DrawOne(const DrawCommand& cmd, const Clip& clip) {
  std::vector<int>& pending = pending_;
  const bool gray = cmd.material == MaterialKind::GRAYSCALE;
  const std::shared_ptr<const Texture>& texture = cmd.texture ? cmd.texture : Texture::White();
  const bool solid = texture == Texture::White();
  const bool drawable =
      solid || texture->Premultiplied(gray).size() == static_cast<std::size_t>(texture->Width()) * texture->Height();
  const std::size_t count = cmd.indices.size() - cmd.indices.size() % 3;
  pending.clear();
  for (std::size_t i = 0; i < count;) {
    const int* t = cmd.indices.data() + i;
    Quad q;
    if (drawable && i + 6 <= count && AsQuad(cmd.vertices, t, q)) {
      Geometry(cmd, clip, pending);
      pending.clear();
      uint8_t c[4];
      Shade(cmd.vertices[t[0]].color, gray, c);
      if (solid)
        Fill(clip, q, c);
      else
        Copy(clip, q, c, *texture, gray);
      i += 6;
    } else {
      pending.insert(pending.end(), t, t + 3);
      i += 3;
    }
  }
  Geometry(cmd, clip, pending);
}

void SoftwareRasterizer::AddToMask(const DrawCommand& cmd) {
  const int w = target_->w, h = target_->h;
  if (coverage_.empty()) coverage_.assign(static_cast<std::size_t>(w) * h, 0);
  const std::shared_ptr<const Texture>& texture = cmd.texture ? cmd.texture : Texture::White();
  const std::vector<uint32_t>& texels = texture->Premultiplied(false);
  const int tw = texture->Width(), th = texture->Height();
  // A texture we cannot read masks by its triangles alone.
  const bool readable = tw > 0 && th > 0 && texels.size() == static_cast<std::size_t>(tw) * th;
  const auto cutoff = static_cast<uint32_t>(std::clamp(cmd.maskCutoff, 0.0f, 1.0f) * 255.0f);
  const std::size_t count = cmd.indices.size() - cmd.indices.size() % 3;
  for (std::size_t i = 0; i < count; i += 3) {
    const DrawVertex* v[3];
    bool valid = true;
    for (int k = 0; k < 3; ++k) {
      const int index = cmd.indices[i + k];
      valid = valid && index >= 0 && index < static_cast<int>(cmd.vertices.size());
      v[k] = valid ? &cmd.vertices[index] : nullptr;
    }
    if (!valid) continue;
    const float area = (v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) - (v[2]->x - v[0]->x) * (v[1]->y - v[0]->y);
    if (std::fabs(area) < 1e-6f) continue;
    const int x0 = std::max(0, PixelEdge(std::min({v[0]->x, v[1]->x, v[2]->x})));
    const int x1 = std::min(w, PixelEdge(std::max({v[0]->x, v[1]->x, v[2]->x})));
    const int y0 = std::max(0, PixelEdge(std::min({v[0]->y, v[1]->y, v[2]->y})));
    const int y1 = std::min(h, PixelEdge(std::max({v[0]->y, v[1]->y, v[2]->y})));
    for (int y = y0; y < y1; ++y) {
      const float py = y + 0.5f;
      for (int x = x0; x < x1; ++x) {
        const float px = x + 0.5f;
        // Barycentric weights of the pixel centre; all of one sign inside.
        const float b0 = ((v[1]->x - px) * (v[2]->y - py) - (v[2]->x - px) * (v[1]->y - py)) / area;
        const float b1 = ((v[2]->x - px) * (v[0]->y - py) - (v[0]->x - px) * (v[2]->y - py)) / area;
        const float b2 = 1 - b0 - b1;
        if (b0 < 0 || b1 < 0 || b2 < 0) continue;
        if (readable) {
          const float u = b0 * v[0]->u + b1 * v[1]->u + b2 * v[2]->u, t = b0 * v[0]->v + b1 * v[1]->v + b2 * v[2]->v;
          const int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
          const int ty = std::clamp(static_cast<int>(std::floor(t * th)), 0, th - 1);
          if ((texels[static_cast<std::size_t>(ty) * tw + tx] >> 24) <= cutoff) continue;
        }
        coverage_[static_cast<std::size_t>(y) * w + x] = 1;
      }
    }
  }
}

void SoftwareRasterizer::DrawMasked(const DrawCommand& cmd, const Clip& clip) {
  // The command's own bounds are all it can touch: keep them, draw, then undo the pixels on the
  // wrong side of the mask.
  float fx0 = 1e30f, fy0 = 1e30f, fx1 = -1e30f, fy1 = -1e30f;
  for (const DrawVertex& v : cmd.vertices) {
    fx0 = std::min(fx0, v.x);
    fy0 = std::min(fy0, v.y);
    fx1 = std::max(fx1, v.x);
    fy1 = std::max(fy1, v.y);
  }
  const int x0 = std::max(clip.x0, static_cast<int>(std::floor(fx0)) - 1),
            x1 = std::min(clip.x1, static_cast<int>(std::ceil(fx1)) + 1);
  const int y0 = std::max(clip.y0, static_cast<int>(std::floor(fy0)) - 1),
            y1 = std::min(clip.y1, static_cast<int>(std::ceil(fy1)) + 1);
  if (x0 >= x1 || y0 >= y1) return;
  const bool inside = cmd.maskInteraction == SpriteMaskInteraction::VISIBLE_INSIDE_MASK;
  // No mask drawn yet: nothing is inside one.
  if (coverage_.empty() && inside) return;
  if (coverage_.empty()) {
    DrawOne(cmd, clip);
    return;
  }
  const std::size_t bw = static_cast<std::size_t>(x1 - x0);
  saved_.resize(bw * static_cast<std::size_t>(y1 - y0));
  auto* base = static_cast<uint8_t*>(target_->pixels);
  for (int y = y0; y < y1; ++y) {
    std::memcpy(saved_.data() + (y - y0) * bw, reinterpret_cast<uint32_t*>(base + y * target_->pitch) + x0, bw * 4);
  }
  DrawOne(cmd, Clip{x0, y0, x1, y1});
  const int w = target_->w;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + y * target_->pitch);
    const uint8_t* cover = coverage_.data() + static_cast<std::size_t>(y) * w;
    const uint32_t* keep = saved_.data() + (y - y0) * bw;
    for (int x = x0; x < x1; ++x) {
      if ((cover[x] != 0) != inside) row[x] = keep[x - x0];
    }
  }
}

void SoftwareRasterizer::Draw(const DrawList& list) {
  if (!target_ || target_->format->format != SDL_PIXELFORMAT_RGBA32) {
    LogWarning("renderer: the software target must be RGBA32");
    return;
  }
  if (++frames_ % 30 == 0) Purge();
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  const Clip screen{0, 0, target_->w, target_->h};
  coverage_.clear();
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.clear) {
      uint8_t c[4];
      Shade(cmd.clearColor, false, c);
      uint32_t value;
      std::memcpy(&value, c, 4);
      for (int y = 0; y < target_->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
        std::fill(row, row + target_->w, value);
      }
      continue;
    }
    if (cmd.maskWrite == DrawCommand::MaskWrite::RESET) {
      coverage_.clear();
      continue;
    }
    if (cmd.maskWrite == DrawCommand::MaskWrite::ADD) {
      AddToMask(cmd);
      continue;
    }
    if (cmd.indices.empty()) continue;
    Clip clip = screen;
    if (cmd.clip) {
      const int x = static_cast<int>(cmd.clip->x + 0.5f), y = static_cast<int>(cmd.clip->y + 0.5f);
      const int w = static_cast<int>(cmd.clip->width + 0.5f), h = static_cast<int>(cmd.clip->height + 0.5f);
      if (w <= 0 || h <= 0) continue;
      clip = Clip{std::max(0, x), std::max(0, y), std::min(screen.x1, x + w), std::min(screen.y1, y + h)};
    }
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
    if (cmd.maskInteraction != SpriteMaskInteraction::NONE)
      DrawMasked(cmd, clip);
    else
      DrawOne(cmd, clip);
  }
  if (locked) SDL_UnlockSurface(target_);
}

}  // namespace platform
