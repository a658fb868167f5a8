#include "platform/UIRenderer.h"

#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/Texture.h"

namespace platform {
namespace {

SDL_Surface* GrayCopy(SDL_Surface* source) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t* p = row + x * 4;
      const auto l = static_cast<uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
      p[0] = p[1] = p[2] = l;
    }
  }
  return s;
}

SDL_Color ToSdl(const Color& c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

}  // namespace

UIRenderer::~UIRenderer() {
  for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [id, e] : grayTextures_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* UIRenderer::TextureFor(const std::shared_ptr<const Texture>& texture, bool gray) {
  const std::shared_ptr<const Texture>& t = texture ? texture : Texture::White();
  if (!t || !t->Surface()) return nullptr;
  auto& map = gray ? grayTextures_ : textures_;
  if (auto it = map.find(t->Id()); it != map.end()) return it->second.texture;
  SDL_Surface* source = t->Surface();
  SDL_Surface* graySurface = gray ? GrayCopy(source) : nullptr;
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

void UIRenderer::Purge() {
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

void UIRenderer::Draw(const DrawList& list) {
  if (++frames_ % 30 == 0) Purge();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.clear) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      const SDL_Color c = ToSdl(cmd.clearColor);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer_);
      continue;
    }
    if (cmd.indices.empty()) continue;
    if (cmd.clip) {
      const SDL_Rect clip{static_cast<int>(cmd.clip->x + 0.5f), static_cast<int>(cmd.clip->y + 0.5f),
                          static_cast<int>(cmd.clip->width + 0.5f), static_cast<int>(cmd.clip->height + 0.5f)};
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

SDL_Surface* UIRenderer::RenderToSurface(const DrawList& list, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogWarning("renderer: no {}x{} surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  if (!software) {
    LogWarning("renderer: no software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    UIRenderer renderer(software);
    renderer.Draw(list);
    SDL_RenderFlush(software);
  }
  SDL_DestroyRenderer(software);
  return surface;
}

bool UIRenderer::SavePng(SDL_Surface* surface, const std::string& file) {
  if (!surface) return false;
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    LogWarning("screenshot: cannot write {}: {}", file, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
