#pragma once
// Draws a draw list straight into an RGBA32 surface on the CPU: screenshots, headless frames and
// windows without a GPU. Axis-aligned one-colour quads (nearly everything a screen draws) are
// filled and copied here row by row; the rest (radial fills, rotated pictures) go through SDL's
// software renderer over the same surface, in order. Sprite masks live in a per-pixel coverage
// buffer: a masked command is drawn as usual, then the pixels the mask forbids are put back.
// What an opaque fill of the whole target hides is never drawn, and rows known to be alike are
// drawn once and copied; the bytes come out as if every command were drawn in full.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class DrawList;
struct DrawCommand;
struct DrawVertex;
class Texture;

class SoftwareRasterizer {
 public:
  // target is not owned and must stay RGBA32 and alive as long as this.
  explicit SoftwareRasterizer(SDL_Surface* target);
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  void Draw(const DrawList& list);
  SDL_Surface* Target() const { return target_; }

  // An axis-aligned rectangle of one colour, its picture neither rotated nor mirrored, found in
  // two triangles (six indices at t) of vertices; false when they are anything else.
  struct Quad {
    float x0, y0, x1, y1;  // pixels, x0 < x1, y0 < y1
    float u0, v0, u1, v1;  // texture coordinates (0..1) at (x0, y0) and (x1, y1)
  };
  static bool AsQuad(const std::vector<DrawVertex>& vertices, const int* t, Quad& quad);

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  // from: the index (a multiple of three) of the first triangle to draw.
  void DrawOne(const DrawCommand& cmd, const Clip& clip, std::size_t from = 0);
  // false when the command draws nowhere.
  bool ClipOf(const DrawCommand& cmd, Clip& clip) const;
  // The last opaque one-colour quad over the whole target: its command and first index.
  bool FindCover(const DrawList& list, std::size_t& command, std::size_t& index) const;
  void AddToMask(const DrawCommand& cmd);
  void DrawMasked(const DrawCommand& cmd, const Clip& clip);
  void Fill(const Clip& clip, const Quad& q, const uint8_t rgba[4]);
  void Copy(const Clip& clip, const Quad& q, const uint8_t rgba[4], const Texture& texture, bool gray);
  void Geometry(const DrawCommand& cmd, const Clip& clip, const std::vector<int>& indices);
  SDL_Surface* SourceFor(const std::shared_ptr<const Texture>& texture, bool gray);
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture, bool gray);
  void Purge();
  // A magnified picture row of count texels into its pixels, over the runs of runs_.
  void Spread(uint32_t* out, const uint32_t* texels, std::size_t count) const;
  // Rows y0..y1 drawn in a way that keeps no track of which rows are alike.
  void ForgetRows(int y0, int y1);
  // Writes out the bytes of the rows in y0..y1 that only follow the row above.
  void Realize(int y0, int y1);
  // Before rows y0..y1 are drawn, same_ marking those that will come out as the row above: the
  // others must hold their own bytes, and so must the row below and, when skipping, the rows
  // that skip_ marks as left as they are, where the row above them changes.
  void Prepare(int y0, int y1, bool skipping = false);
  // Row y (of rows from y0, prepared) left to follow the row above when same_ says so.
  bool Follow(int y, int y0);

  struct Entry {
    std::weak_ptr<const Texture> source;
    SDL_Surface* surface = nullptr;  // the grey copies
    SDL_Texture* texture = nullptr;  // for the software renderer's triangles
  };
  SDL_Surface* target_;
  SDL_Renderer* fallback_ = nullptr;
  std::unordered_map<uint64_t, Entry> grays_;
  std::unordered_map<uint64_t, Entry> textures_;
  std::unordered_map<uint64_t, Entry> grayTextures_;
  std::vector<int> columns_;
  std::vector<uint32_t> span_;
  std::vector<uint32_t> tinted_;
  std::vector<uint32_t> blended_;
  std::vector<int> runs_;  // where each texel of a magnified picture row starts, and the end
  std::vector<uint8_t> coverage_;  // one byte a pixel, 1 inside a sprite mask; empty: none
  std::vector<uint32_t> saved_;
  std::vector<int> pending_;
  // Rows of the target known to hold the same bytes share a key, so that a row drawn exactly as
  // the one above it (over a backdrop of one colour, or a stretched picture's repeated rows) is
  // not drawn again. Any row written another way gets a key of its own.
  // A row that comes out as the one above it is not written at all: it follows that row until
  // it is drawn on its own, read, or the frame ends, and only then are its bytes copied.
  std::vector<uint32_t> rowKeys_;
  uint32_t nextKey_ = 0;
  std::vector<uint8_t> follows_;  // 1: the row's bytes are those of the row above
  std::vector<uint8_t> same_;
  std::vector<uint8_t> skip_;
  std::vector<int> pictureRows_;
  // The rows keyed uniformKey_ hold uniformColour_ in every pixel (the last clear or opaque fill
  // across the target).
  bool haveUniform_ = false;
  uint32_t uniformKey_ = 0;
  uint32_t uniformColour_ = 0;
  int frames_ = 0;
};

}  // namespace platform
