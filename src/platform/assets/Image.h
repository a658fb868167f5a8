#pragma once
// A decoded picture (PNG or JPEG) held as an RGBA32 SDL surface, shared by resources, downloads
// and the renderer. Outside bytes are measured from their header before any decoding starts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

struct SDL_Surface;

namespace platform {

class Image {
 public:
  enum class Format { PNG, JPEG };
  struct Header {
    Format format = Format::PNG;
    int width = 0;
    int height = 0;
  };

  static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;
  static constexpr int MAX_SIDE = 4096;

  // The format and size written in the file's header, or nothing for an unknown or cut format.
  static std::optional<Header> ReadHeader(std::span<const uint8_t> bytes);
  // Checks size, header and the 4096x4096 limit, then decodes; null (and a log line naming
  // label) on any failure.
  static std::shared_ptr<const Image> Decode(std::span<const uint8_t> bytes, std::string_view label);
  // Takes ownership of a surface made in code (generated sprites).
  static std::shared_ptr<const Image> FromSurface(SDL_Surface* surface);

  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int Width() const;
  int Height() const;
  SDL_Surface* Surface() const { return surface_; }

 private:
  explicit Image(SDL_Surface* surface) : surface_(surface) {}
  SDL_Surface* surface_ = nullptr;
};

}  // namespace platform
