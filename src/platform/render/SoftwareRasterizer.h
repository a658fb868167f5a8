#pragma once
// Draws a draw list straight into an RGBA32 surface on the CPU: screenshots, headless frames and
// windows without a GPU. Axis-aligned one-colour quads (nearly everything a screen draws) are
// filled and copied here row by row; the rest (radial fills, rotated pictures) go through SDL's
// software renderer over the same surface, in order. Sprite masks live in a per-pixel coverage
// buffer: a masked command is drawn as usual, then the pixels the mask forbids are put back.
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
  void DrawOne(const DrawCommand& cmd, const Clip& clip);
  void AddToMask(const DrawCommand& cmd);
  void DrawMasked(const DrawCommand& cmd, const Clip& clip);
  void Fill(const Clip& clip, const Quad& q, const uint8_t rgba[4]);
  void Copy(const Clip& clip, const Quad& q, const uint8_t rgba[4], const Texture& texture, bool gray);
  void Geometry(const DrawCommand& cmd, const Clip& clip, const std::vector<int>& indices);
  SDL_Surface* SourceFor(const std::shared_ptr<const Texture>& texture, bool gray);
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture, bool gray);
  void Purge();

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
  std::vector<uint8_t> coverage_;  // one byte a pixel, 1 inside a sprite mask; empty: none
  std::vector<uint32_t> saved_;
  std::vector<int> pending_;
  int frames_ = 0;
};

}  // namespace platform
