#include "platform/render/SdlDrawListBackend.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraySurface.h"
#include "platform/render/SoftwareRasterizer.h"

namespace platform {

namespace {

// Wider or taller than any screen the game draws; beyond it a surface is left to SDL's own checks.
constexpr int SOFTWARE_SURFACE_LIMIT = 16384;

SDL_Color ToSdl(const Color& c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

}  // namespace

SdlDrawListBackend::SdlDrawListBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDrawListBackend::~SdlDrawListBackend() {
  software_.reset();
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  if (frame_) SDL_FreeSurface(frame_);
  for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [id, e] : grayTextures_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlDrawListBackend::TextureFor(const std::shared_ptr<const Texture>& texture, bool gray) {
  const std::shared_ptr<const Texture>& t = texture ? texture : Texture::White();
  if (!t || !t->Surface()) return nullptr;
  auto& map = gray ? grayTextures_ : textures_;
  if (auto it = map.find(t->Id()); it != map.end()) return it->second.texture;
  SDL_Surface* source = t->Surface();
  SDL_Surface* graySurface = gray ? GraySurface::CopyOf(source) : nullptr;
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, gray && graySurface ? graySurface : source);
  if (graySurface) SDL_FreeSurface(graySurface);
  if (!made) {
    LogWarning("renderer: cannot make a texture for {}: {}", t->Name(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  map[t->Id()] = Entry{t, made};
  return made;
}

void SdlDrawListBackend::Purge() {
  for (auto* map : {&textures_, &grayTextures_}) {
    for (auto it = map->begin(); it != map->end();) {
      if (it->second.source.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
}

void SdlDrawListBackend::Draw(const DrawList& list) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    DrawInSoftware(list);
    return;
  }
  if (++frames_ % 30 == 0) Purge();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  // Sprite masks, short of a stencil, are approximated by the box around them: a sprite shown
  // inside masks is clipped to that box, one shown outside draws whole.
  std::optional<Rect> maskBox;
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.maskWrite == DrawCommand::MaskWrite::RESET) {
      maskBox.reset();
      continue;
    }
    if (cmd.maskWrite == DrawCommand::MaskWrite::ADD) {
      for (const DrawVertex& v : cmd.vertices) {
        const Rect p(v.x, v.y, 0, 0);
        maskBox = maskBox ? Rect::MinMax(std::min(maskBox->x, v.x), std::min(maskBox->y, v.y),
                                         std::max(maskBox->XMax(), v.x), std::max(maskBox->YMax(), v.y))
                          : p;
      }
      continue;
    }
    if (cmd.clear) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      const SDL_Color c = ToSdl(cmd.clearColor);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer_);
      continue;
    }
    if (cmd.indices.empty()) continue;
    std::optional<Rect> cmdClip = cmd.clip;
    if (cmd.maskInteraction == SpriteMaskInteraction::VISIBLE_INSIDE_MASK) {
      if (!maskBox) continue;
      cmdClip = cmdClip ? Rect::Intersect(*cmdClip, *maskBox) : *maskBox;
    }
    if (cmdClip) {
      const SDL_Rect clip{static_cast<int>(cmdClip->x + 0.5f), static_cast<int>(cmdClip->y + 0.5f),
                          static_cast<int>(cmdClip->width + 0.5f), static_cast<int>(cmdClip->height + 0.5f)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_Texture* texture = TextureFor(cmd.texture, cmd.material == MaterialKind::GRAYSCALE);
    vertices.clear();
    vertices.reserve(cmd.vertices.size());
    const bool gray = cmd.material == MaterialKind::GRAYSCALE;
    for (const DrawVertex& v : cmd.vertices) {
      Color c = v.color;
      if (gray) {
        const float l = c.Grayscale();
        c = Color(l, l, l, c.a);
      }
      vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdl(c), SDL_FPoint{v.u, v.v}});
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), cmd.indices.data(),
                           static_cast<int>(cmd.indices.size())) != 0) {
      LogWarning("renderer: geometry refused: {}", SDL_GetError());
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawListBackend::DrawInSoftware(const DrawList& list) {
  // SDL's own software triangles are far too slow for a full screen: the frame is drawn on the
  // CPU into a picture of our own and handed over as one opaque copy.
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (!frame_ || frame_->w != w || frame_->h != h) {
    software_.reset();
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = nullptr;
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame_) {
      LogWarning("renderer: no {}x{} frame: {}", w, h, SDL_GetError());
      return;
    }
    frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!frameTexture_) {
      LogWarning("renderer: no {}x{} frame texture: {}", w, h, SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    software_ = std::make_unique<SoftwareRasterizer>(frame_);
  }
  if (!software_ || !frameTexture_) return;
  software_->Draw(list);
  SDL_UpdateTexture(frameTexture_, nullptr, frame_->pixels, frame_->pitch);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
}

namespace {

// An RGBA32 surface whose pixels are not zeroed first, freed by SDL_FreeSurface as any other:
// SDL frees the pixels of a surface not marked as handed to it, and they come from its own
// allocator. Null when it cannot be had, for the caller to make an ordinary one.
SDL_Surface* UnzeroedSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > SOFTWARE_SURFACE_LIMIT || height > SOFTWARE_SURFACE_LIMIT) return nullptr;
  const int pitch = width * 4;
  void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
  if (!pixels) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_free(pixels);
    return nullptr;
  }
  surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
  return surface;
}

}  // namespace

SDL_Surface* SdlDrawListBackend::RenderToSurface(const DrawList& list, int width, int height) {
  // A list that opens with a clear paints every pixel itself: zeroing the surface first would
  // clear a screenshot twice (and, freshly mapped, fault in every page to do it).
  const auto& commands = list.Commands();
  const bool clearsFirst = !commands.empty() && commands.front().clear;
  SDL_Surface* surface = clearsFirst ? UnzeroedSurface(width, height) : nullptr;
  if (!surface) surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogWarning("renderer: no {}x{} surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SoftwareRasterizer(surface).Draw(list);
  return surface;
}

bool SdlDrawListBackend::SavePng(SDL_Surface* surface, const std::string& file) {
  if (!surface) return false;
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    LogWarning("screenshot: cannot write {}: {}", file, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
