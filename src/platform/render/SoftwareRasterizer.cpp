#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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
#include "platform/render/PostMaterial.h"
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
// The kernels below work on sixteen-bit lanes holding t = a * b + 128 for two bytes a and b;
// (t + (t >> 8)) >> 8, the rounded a * b / 255 of the scalar code, is the high half of t * 257.
// Each gives the same bytes as the scalar and four-pixel code and returns how many pixels it did.

// Each pixel's alpha byte copied into its four sixteen-bit lanes, for the first two pixels of a
// 128-bit lane (lo) and the last two (hi), as unpacking them to sixteen bits lays them out.
__attribute__((target("avx2"))) inline __m256i AlphaLanes(__m256i pixels, bool high) {
  const __m256i lo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3, -1, 3,
                                      -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i hi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1, 11, -1,
                                      11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
  return _mm256_shuffle_epi8(pixels, high ? hi : lo);
}

// Rounded a * b / 255 of sixteen-bit lanes holding bytes.
__attribute__((target("avx2"))) inline __m256i MulLanes(__m256i a, __m256i b) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// row[i] = src[i] + row[i] * (1 - alpha of src[i]), eight pixels a step.
__attribute__((target("avx2"))) std::size_t BlendRowAvx2(uint32_t* row, const uint32_t* src, std::size_t n) {
  // The byte-mask bits of the eight alpha bytes.
  constexpr int OPAQUE_ALPHAS = static_cast<int>(0x88888888u);
  std::size_t i = 0;
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255), ones = _mm256_set1_epi8(-1);
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_testz_si256(s, s)) continue;
    // Opaque pixels (the insides of letters) keep nothing of the row: dst * 0 rounds to 0.
    if ((_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, ones)) & OPAQUE_ALPHAS) == OPAQUE_ALPHAS) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
    const __m256i lo = MulLanes(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, AlphaLanes(s, false)));
    const __m256i hi = MulLanes(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, AlphaLanes(s, true)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
  }
  return i;
}

// row[i] = colour + row[i] * (1 - alpha of colour): a translucent fill, its factor worked out once.
__attribute__((target("avx2"))) std::size_t BlendSolidAvx2(uint32_t* row, uint32_t colour, std::size_t n) {
  std::size_t i = 0;
  const __m256i zero = _mm256_setzero_si256(), s = _mm256_set1_epi32(static_cast<int>(colour));
  const __m256i inv = _mm256_set1_epi16(static_cast<short>(255 - (colour >> 24)));
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
    const __m256i lo = MulLanes(_mm256_unpacklo_epi8(d, zero), inv);
    const __m256i hi = MulLanes(_mm256_unpackhi_epi8(d, zero), inv);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
  }
  return i;
}

// BlendRow of src tinted by c (TintRow), in one pass without the tinted copy.
__attribute__((target("avx2"))) std::size_t BlendTintedAvx2(uint32_t* row, const uint32_t* src, std::size_t n,
                                                            const uint8_t c[4]) {
  std::size_t i = 0;
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
  const __m256i tint =
      _mm256_setr_epi16(c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3]);
  // The tinted alpha (sixteen-bit lane 3 of each pixel) into all four lanes of its pixel.
  const __m256i alpha = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6, 7,
                                         14, 15, 14, 15, 14, 15, 14, 15);
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_testz_si256(s, s)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
    const __m256i slo = MulLanes(_mm256_unpacklo_epi8(s, zero), tint);
    const __m256i shi = MulLanes(_mm256_unpackhi_epi8(s, zero), tint);
    const __m256i dlo =
        MulLanes(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, _mm256_shuffle_epi8(slo, alpha)));
    const __m256i dhi =
        MulLanes(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, _mm256_shuffle_epi8(shi, alpha)));
    // Every lane is a byte, so the packed sum saturates as the byte-wise one does.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i),
                        _mm256_packus_epi16(_mm256_add_epi16(slo, dlo), _mm256_add_epi16(shi, dhi)));
  }
  return i;
}

// out[i] = in[i] times c, channel by channel (TintRow), eight pixels a step.
__attribute__((target("avx2"))) std::size_t TintRowAvx2(uint32_t* out, const uint32_t* in, std::size_t n,
                                                        const uint8_t c[4]) {
  std::size_t i = 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i tint =
      _mm256_setr_epi16(c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3]);
  for (; i + 8 <= n; i += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i lo = MulLanes(_mm256_unpacklo_epi8(p, zero), tint);
    const __m256i hi = MulLanes(_mm256_unpackhi_epi8(p, zero), tint);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}

// out[i] = texels[j] for i in the run runs[j]..runs[j + 1]: runs start in increasing order, and
// each store of eight may spill past its run's end into the next, which is written after it;
// the runs whose eight would pass the end (width) are left to the caller.
__attribute__((target("avx2"))) std::size_t SpreadAvx2(uint32_t* out, const uint32_t* texels, const int* runs,
                                                       std::size_t count, std::size_t width) {
  std::size_t j = 0;
  for (; j < count && static_cast<std::size_t>(runs[j]) + 8 <= width; ++j) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(texels[j]));
    int at = runs[j];
    const int end = runs[j + 1];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), v);
    for (at += 8; at < end; at += 8) {
      if (static_cast<std::size_t>(at) + 8 > width) {
        std::fill(out + at, out + end, texels[j]);
        break;
      }
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), v);
    }
  }
  return j;
}

// A row's bytes into another's, thirty-two at a time.
__attribute__((target("avx2"))) std::size_t CopyRowAvx2(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  std::size_t done = 0;
  for (; done + 128 <= bytes; done += 128) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + done));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + done + 32));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + done + 64));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + done + 96));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + done), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + done + 32), b);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + done + 64), c);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + done + 96), d);
  }
  return done;
}

bool HasAvx2() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return has;
}
#endif

void CopyRow(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  std::size_t done = 0;
#if defined(TUVEX_BLEND_AVX2)
  if (HasAvx2()) done = CopyRowAvx2(to, from, bytes);
#endif
  std::memcpy(to + done, from + done, bytes - done);
}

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
#if defined(TUVEX_BLEND_AVX2)
  if (HasAvx2()) i = TintRowAvx2(out, in, n, c);
#endif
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

// row[i] = colour + row[i] * (1 - alpha of colour) for n pixels.
void BlendSolidRow(uint32_t* row, uint32_t colour, std::size_t n) {
  std::size_t i = 0;
#if defined(TUVEX_BLEND_AVX2)
  if (HasAvx2()) i = BlendSolidAvx2(row, colour, n);
#endif
  const uint32_t inv = 255 - (colour >> 24);
  for (; i < n; ++i) row[i] = colour + Scale(row[i], inv);
}

// BlendRow of src tinted by c; scratch holds the tinted pixels where the CPU lacks AVX2.
void BlendTintedRow(uint32_t* row, const uint32_t* src, std::size_t n, const uint8_t c[4],
                    std::vector<uint32_t>& scratch) {
  std::size_t i = 0;
#if defined(TUVEX_BLEND_AVX2)
  if (HasAvx2()) i = BlendTintedAvx2(row, src, n, c);
#endif
  if (i == n) return;
  scratch.resize(n - i);
  TintRow(scratch.data(), src + i, n - i, c);
  BlendRow(row + i, scratch.data(), n - i);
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
  const bool opaque = c[3] == 255;
  // Opaque across the whole width, its rows come out alike whatever they held.
  const bool across = opaque && x0 == 0 && x1 == target_->w;
  same_.resize(static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y) same_[y - y0] = y > y0 && (across || rowKeys_[y] == rowKeys_[y - 1]);
  Prepare(y0, y1);
  const uint32_t acrossKey = across ? nextKey_++ : 0;
  if (across) {
    uniformKey_ = acrossKey;
    uniformColour_ = colour;
    haveUniform_ = true;
  }
  for (int y = y0; y < y1; ++y) {
    if (Follow(y, y0)) continue;
    auto* row = reinterpret_cast<uint32_t*>(base + y * target_->pitch);
    if (opaque)
      std::fill(row + x0, row + x1, colour);
    else
      BlendSolidRow(row + x0, colour, static_cast<std::size_t>(x1 - x0));
    rowKeys_[y] = across ? acrossKey : nextKey_++;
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
  // Truncating is flooring once clamped at zero (what lies left of zero ends at zero either way),
  // and it goes eight pixels a step.
  for (int x = x0; x < x1; ++x) columns_[x - x0] = std::clamp(static_cast<int>(ux + (x + 0.5f) * kx), 0, tw - 1);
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
  // A tinted picture whose rows each serve about one screen row (text, icons) is tinted as it
  // is blended rather than through a copy it would use once.
  const bool tintInPlace = contiguous && !plain && ky >= 0.5f;
  const int first = columns_[0];
  // Read in place, a picture row is blended only where it has ink; a row without any leaves the
  // screen row as it is, and it need not even hold its own bytes.
  const bool inPlace = contiguous && (plain || tintInPlace);
  const std::vector<int>& ink = texture.InkedColumns();
  const bool inked = inPlace && ink.size() == static_cast<std::size_t>(th) * 2;
  const int last = first + static_cast<int>(width);
  // Rows alike that take the same picture row come out alike.
  same_.resize(static_cast<std::size_t>(y1 - y0));
  skip_.resize(static_cast<std::size_t>(y1 - y0));
  pictureRows_.resize(static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    const int ty = std::clamp(static_cast<int>(vy + (y + 0.5f) * ky), 0, th - 1);
    pictureRows_[y - y0] = ty;
    skip_[y - y0] = inked && (ink[2 * ty] >= last || ink[2 * ty + 1] <= first);
    same_[y - y0] = !skip_[y - y0] && y > y0 && rowKeys_[y] == rowKeys_[y - 1] && ty == pictureRows_[y - y0 - 1];
  }
  Prepare(y0, y1, inked);
  // Magnified, each texel covers a run of pixels: the picture row is tinted (and, over a row of
  // one colour, blended) at its own width and only then spread, one run at a time.
  const std::size_t texelsUsed = static_cast<std::size_t>(columns_[width - 1] - first + 1);
  const bool magnified = !contiguous && texelsUsed < width;
  if (magnified) {
    runs_.resize(texelsUsed + 1);
    for (std::size_t i = width; i-- > 0;) runs_[static_cast<std::size_t>(columns_[i] - first)] = static_cast<int>(i);
    runs_[texelsUsed] = static_cast<int>(width);
  }
  int spanRow = -1;
  bool spanUniform = false, spanSpread = false;
  for (int y = y0; y < y1; ++y) {
    if (Follow(y, y0) || skip_[y - y0]) continue;
    const uint32_t under = rowKeys_[y];
    rowKeys_[y] = nextKey_++;
    const int ty = pictureRows_[y - y0];
    const uint32_t* srcRow = texels.data() + static_cast<std::size_t>(ty) * tw;
    const uint32_t* src = srcRow + first;
    auto* row = reinterpret_cast<uint32_t*>(base + y * target_->pitch) + x0;
    if (inPlace) {
      // Only the inked part of the picture row; the clear ends change nothing.
      const std::size_t from = inked ? static_cast<std::size_t>(std::max(ink[2 * ty], first) - first) : 0;
      const std::size_t to = inked ? static_cast<std::size_t>(std::min(ink[2 * ty + 1], last) - first) : width;
      if (tintInPlace)
        BlendTintedRow(row + from, src + from, to - from, tint, span_);
      else
        BlendRow(row + from, src + from, to - from);
      continue;
    }
    if (ty != spanRow) {
      spanRow = ty;
      if (magnified) {
        tinted_.resize(texelsUsed);
        if (plain)
          std::memcpy(tinted_.data(), src, texelsUsed * 4);
        else
          TintRow(tinted_.data(), src, texelsUsed, tint);
        spanSpread = false;
      } else {
        if (!contiguous) {
          for (std::size_t i = 0; i < width; ++i) span_[i] = srcRow[columns_[i]];
          src = span_.data();
        }
        if (!plain) TintRow(span_.data(), src, width, tint);
      }
      // A panel's middle is one colour: blended as a fill, without reading it.
      const std::vector<uint32_t>& made = magnified ? tinted_ : span_;
      const std::size_t n = magnified ? texelsUsed : width;
      spanUniform = std::all_of(made.begin() + 1, made.begin() + static_cast<std::ptrdiff_t>(n),
                                [&](uint32_t p) { return p == made[0]; });
    }
    if (spanUniform) {
      BlendSolidRow(row, magnified ? tinted_[0] : span_[0], width);
      continue;
    }
    if (magnified && haveUniform_ && under == uniformKey_) {
      // Every pixel under the picture is the same: blending a texel gives the same bytes
      // wherever it lands.
      blended_.assign(texelsUsed, uniformColour_);
      BlendRow(blended_.data(), tinted_.data(), texelsUsed);
      Spread(row, blended_.data(), texelsUsed);
      continue;
    }
    if (magnified && !spanSpread) {
      Spread(span_.data(), tinted_.data(), texelsUsed);
      spanSpread = true;
    }
    BlendRow(row, span_.data(), width);
  }
}

void SoftwareRasterizer::Spread(uint32_t* out, const uint32_t* texels, std::size_t count) const {
  const std::size_t width = static_cast<std::size_t>(runs_[count]);
  std::size_t j = 0;
#if defined(TUVEX_BLEND_AVX2)
  // Eight pixels of a texel stored at its run's start; a longer run is finished by hand, and the
  // next run's stores overwrite what spilled past this one's end.
  if (HasAvx2()) j = SpreadAvx2(out, texels, runs_.data(), count, width);
#endif
  for (; j < count; ++j) std::fill(out + runs_[j], out + runs_[j + 1], texels[j]);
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
  Realize(clip.y0, clip.y1 + 1);
  if (SDL_RenderGeometry(fallback_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0) != 0) {
    LogWarning("renderer: geometry refused: {}", SDL_GetError());
  }
  // Drawn now, before the next rectangle lands on top of it.
  SDL_RenderFlush(fallback_);
  ForgetRows(clip.y0, clip.y1);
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

void SoftwareRasterizer::DrawOne(const DrawCommand& cmd, const Clip& clip, std::size_t from) {
  std::vector<int>& pending = pending_;
  const bool gray = cmd.material == MaterialKind::GRAYSCALE;
  const std::shared_ptr<const Texture>& texture = cmd.texture ? cmd.texture : Texture::White();
  const bool solid = texture == Texture::White();
  const bool drawable =
      solid || texture->Premultiplied(gray).size() == static_cast<std::size_t>(texture->Width()) * texture->Height();
  const std::size_t count = cmd.indices.size() - cmd.indices.size() % 3;
  pending.clear();
  for (std::size_t i = from; i < count;) {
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
  Realize(y0, y1 + 1);
  saved_.resize(bw * static_cast<std::size_t>(y1 - y0));
  auto* base = static_cast<uint8_t*>(target_->pixels);
  for (int y = y0; y < y1; ++y) {
    std::memcpy(saved_.data() + (y - y0) * bw, reinterpret_cast<uint32_t*>(base + y * target_->pitch) + x0, bw * 4);
  }
  DrawOne(cmd, Clip{x0, y0, x1, y1});
  Realize(y0, y1);
  ForgetRows(y0, y1);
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

void SoftwareRasterizer::ForgetRows(int y0, int y1) {
  for (int y = std::max(0, y0); y < std::min(y1, target_->h); ++y) rowKeys_[y] = nextKey_++;
}

void SoftwareRasterizer::Realize(int y0, int y1) {
  y0 = std::max(y0, 0);
  y1 = std::min(y1, target_->h);
  auto* base = static_cast<uint8_t*>(target_->pixels);
  const std::size_t bytes = static_cast<std::size_t>(target_->w) * 4;
  for (int y = y0; y < y1; ++y) {
    if (!follows_[y]) continue;
    // Row 0 always holds its own bytes, so the search ends.
    int from = y - 1;
    while (follows_[from]) --from;
    // Plain stores, not ones past the cache: the frame is read next (encoded, uploaded, compared)
    // and a surface used again is still in the cache.
    for (; y < y1 && follows_[y]; ++y) {
      CopyRow(base + y * target_->pitch, base + from * target_->pitch, bytes);
      follows_[y] = 0;
    }
  }
}

void SoftwareRasterizer::Prepare(int y0, int y1, bool skipping) {
  auto* base = static_cast<uint8_t*>(target_->pixels);
  const std::size_t bytes = static_cast<std::size_t>(target_->w) * 4;
  // The row whose bytes the next follower holds; row 0 always holds its own.
  int real = y0 - 1;
  while (real > 0 && follows_[real]) --real;
  const int last = std::min(y1, target_->h - 1);
  for (int y = y0; y <= last; ++y) {
    // A row left as it is (the row below the drawn ones, a skipped one) may be taking its bytes
    // from the row above, which it must hold itself if that row changes.
    const bool kept = y == y1 || (skipping && skip_[y - y0]);
    const bool aboveChanges = y > y0 && !(skipping && skip_[y - 1 - y0]);
    const bool drawn = kept ? aboveChanges : !same_[y - y0];
    if (!follows_[y]) {
      real = y;
    } else if (drawn) {
      CopyRow(base + y * target_->pitch, base + real * target_->pitch, bytes);
      follows_[y] = 0;
      real = y;
    }
  }
}

bool SoftwareRasterizer::Follow(int y, int y0) {
  if (!same_[y - y0]) return false;
  follows_[y] = 1;
  rowKeys_[y] = rowKeys_[y - 1];
  return true;
}

bool SoftwareRasterizer::ClipOf(const DrawCommand& cmd, Clip& clip) const {
  clip = Clip{0, 0, target_->w, target_->h};
  if (cmd.clip) {
    const int x = static_cast<int>(cmd.clip->x + 0.5f), y = static_cast<int>(cmd.clip->y + 0.5f);
    const int w = static_cast<int>(cmd.clip->width + 0.5f), h = static_cast<int>(cmd.clip->height + 0.5f);
    if (w <= 0 || h <= 0) return false;
    clip = Clip{std::max(0, x), std::max(0, y), std::min(target_->w, x + w), std::min(target_->h, y + h)};
  }
  return clip.x0 < clip.x1 && clip.y0 < clip.y1;
}

bool SoftwareRasterizer::FindCover(const DrawList& list, std::size_t& command, std::size_t& index) const {
  const int w = target_->w, h = target_->h;
  const auto& commands = list.Commands();
  for (std::size_t k = commands.size(); k-- > 0;) {
    const DrawCommand& cmd = commands[k];
    if (cmd.clear || cmd.maskWrite != DrawCommand::MaskWrite::NONE ||
        cmd.maskInteraction != SpriteMaskInteraction::NONE || cmd.indices.size() < 6)
      continue;
    if (cmd.texture && cmd.texture != Texture::White()) continue;
    Clip clip;
    if (!ClipOf(cmd, clip) || clip.x0 > 0 || clip.y0 > 0 || clip.x1 < w || clip.y1 < h) continue;
    // Most commands cannot reach every edge; only those that can are walked quad by quad.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const DrawVertex& v : cmd.vertices) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    if (PixelEdge(x0) > 0 || PixelEdge(y0) > 0 || PixelEdge(x1) < w || PixelEdge(y1) < h) continue;
    // The same steps DrawOne takes, so that it can start at the quad found.
    const std::size_t count = cmd.indices.size() - cmd.indices.size() % 3;
    bool found = false;
    for (std::size_t i = 0; i < count;) {
      const int* t = cmd.indices.data() + i;
      Quad q;
      if (i + 6 <= count && AsQuad(cmd.vertices, t, q)) {
        if (Color::ToByte(cmd.vertices[t[0]].color.a) == 255 && PixelEdge(q.x0) <= 0 && PixelEdge(q.y0) <= 0 &&
            PixelEdge(q.x1) >= w && PixelEdge(q.y1) >= h) {
          found = true;
          index = i;
        }
        i += 6;
      } else {
        i += 3;
      }
    }
    if (found) {
      command = k;
      return true;
    }
  }
  return false;
}

void SoftwareRasterizer::Draw(const DrawList& list) {
  if (!target_ || target_->format->format != SDL_PIXELFORMAT_RGBA32) {
    LogWarning("renderer: the software target must be RGBA32");
    return;
  }
  if (++frames_ % 30 == 0) Purge();
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  coverage_.clear();
  // Nothing is known of what the target holds yet.
  rowKeys_.resize(static_cast<std::size_t>(target_->h));
  for (int y = 0; y < target_->h; ++y) rowKeys_[y] = static_cast<uint32_t>(y);
  follows_.assign(static_cast<std::size_t>(target_->h), 0);
  nextKey_ = static_cast<uint32_t>(target_->h);
  haveUniform_ = false;
  // Whatever is drawn before the last opaque fill of the whole target is painted over (on most
  // screens the clear and a full-screen backdrop): it is skipped, the sprite-mask writes before
  // it kept, as later commands read them.
  std::size_t coverCommand = 0, coverIndex = 0;
  if (!FindCover(list, coverCommand, coverIndex)) coverCommand = coverIndex = 0;
  const auto& commands = list.Commands();
  for (std::size_t k = 0; k < commands.size(); ++k) {
    const DrawCommand& cmd = commands[k];
    const bool hidden = k < coverCommand;
    if (cmd.clear) {
      if (hidden) continue;
      uint8_t c[4];
      Shade(cmd.clearColor, false, c);
      uint32_t value;
      std::memcpy(&value, c, 4);
      // One row; the others follow it.
      auto* row = static_cast<uint32_t*>(target_->pixels);
      std::fill(row, row + target_->w, value);
      std::fill(follows_.begin() + 1, follows_.end(), 1);
      uniformKey_ = nextKey_++;
      uniformColour_ = value;
      haveUniform_ = true;
      std::fill(rowKeys_.begin(), rowKeys_.end(), uniformKey_);
      continue;
    }
    if (cmd.post) {
      if (hidden) continue;
      // The shader reads and writes any pixel: every row is made to hold its own bytes first,
      // and none is known to repeat another afterwards.
      Realize(0, target_->h);
      cmd.post->Apply(static_cast<uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4);
      for (int y = 0; y < target_->h; ++y) rowKeys_[y] = nextKey_++;
      haveUniform_ = false;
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
    if (hidden || cmd.indices.empty()) continue;
    Clip clip;
    if (!ClipOf(cmd, clip)) continue;
    if (cmd.maskInteraction != SpriteMaskInteraction::NONE)
      DrawMasked(cmd, clip);
    else
      DrawOne(cmd, clip, k == coverCommand ? coverIndex : 0);
  }
  Realize(0, target_->h);
  if (locked) SDL_UnlockSurface(target_);
}

}  // namespace platform
