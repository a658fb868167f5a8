#pragma once
// The bytes of a small PNG of one colour, for tests that serve or load a picture.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

namespace tuvex::test {

inline std::string PngBytes(int width, int height, SDL_Color color = {200, 40, 10, 255}) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  const auto file = std::filesystem::temp_directory_path() / ("tuvex_png_" + std::to_string(::getpid()) + ".png");
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) return {};
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return bytes;
}

}  // namespace tuvex::test
