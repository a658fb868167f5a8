#pragma once
// Plays a draw list on an SDL renderer: triangles on an accelerated one; on SDL's software one
// (a window without a GPU) the frame is drawn by our own software rasterizer and copied over.
// Headless screenshots draw in software on a new surface (left unzeroed when the list clears it).
// Keeps one SDL texture per texture id (and a grey copy for the grey material) and drops those
// whose texture is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class DrawList;
class SoftwareRasterizer;
class Texture;

class SdlDrawListBackend {
 public:
  explicit SdlDrawListBackend(SDL_Renderer* renderer);
  ~SdlDrawListBackend();
  SdlDrawListBackend(const SdlDrawListBackend&) = delete;
  SdlDrawListBackend& operator=(const SdlDrawListBackend&) = delete;

  void Draw(const DrawList& list);
  SDL_Renderer* Handle() const { return renderer_; }

  // Draws list in software on a new RGBA32 surface of this size; null on failure. The caller
  // frees it with SDL_FreeSurface.
  static SDL_Surface* RenderToSurface(const DrawList& list, int width, int height);
  // PNG through SDL2_image; false (logged) on failure.
  static bool SavePng(SDL_Surface* surface, const std::string& file);

 private:
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture, bool gray);
  void Purge();
  void DrawInSoftware(const DrawList& list);

  struct Entry {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> textures_;
  std::unordered_map<uint64_t, Entry> grayTextures_;
  int frames_ = 0;
  SDL_Surface* frame_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  std::unique_ptr<SoftwareRasterizer> software_;
};

}  // namespace platform
