/*
 * Turns outside PNG or JPEG bytes into an RGBA32 surface in stages, each able to refuse the input.
 * Decode checks the byte count, has ReadHeader work out the format and size by hand, and hands the
 * bytes to SDL_image only when both sides are within MAX_SIDE. The decoded size must then match
 * the header, so the limit holds for the real pixels too. The result is a shared Image whose
 * destructor frees the surface.
 */
#include "platform/assets/Image.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Does no bounds check: the caller must already know that at + 3 lies inside b.
uint32_t BigEndian32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

uint32_t BigEndian16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) << 8 | static_cast<uint32_t>(b[at + 1]);
}

std::optional<Image::Header> PngHeader(std::span<const uint8_t> b) {
  static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the signature (8), the first chunk's length and type (4 + 4), then width and
  // height (4 + 4), so the reads below stay in range.
  if (b.size() < 24 || !std::equal(SIGNATURE, SIGNATURE + 8, b.begin())) return std::nullopt;
  if (BigEndian32(b, 8) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  const uint32_t width = BigEndian32(b, 16);
  const uint32_t height = BigEndian32(b, 20);
  // PNG limits a side to 31 bits; the check also keeps the casts to int from going negative.
  if (width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return Image::Header{Image::Format::PNG, static_cast<int>(width), static_cast<int>(height)};
}

// Walks the JPEG markers up to the first start-of-frame, which holds the picture's size.
std::optional<Image::Header> JpegHeader(std::span<const uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
  std::size_t at = 2;
  while (at + 1 < b.size()) {
    if (b[at] != 0xff) return std::nullopt;
    uint8_t marker = b[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;              // no length field
    if (marker == 0xd9 || marker == 0xda || at + 2 > b.size()) return std::nullopt;  // end or scan before a frame
    const std::size_t length = BigEndian16(b, at);
    // The length counts its own two bytes, so a value below 2 is malformed; refusing it also means
    // the walk moves forward.
    if (length < 2 || at + length > b.size()) return std::nullopt;
    // C4, C8 and CC lie inside the frame range but mark Huffman tables, a reserved code and
    // arithmetic coding conditions, not frames.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // Seven bytes reach the end of the width: length 2, precision 1, height 2, width 2.
      if (length < 7) return std::nullopt;
      const int height = static_cast<int>(BigEndian16(b, at + 3));
      const int width = static_cast<int>(BigEndian16(b, at + 5));
      return Image::Header{Image::Format::JPEG, width, height};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Image::Header> Image::ReadHeader(std::span<const uint8_t> bytes) {
  if (auto png = PngHeader(bytes)) return png;
  return JpegHeader(bytes);
}

std::shared_ptr<const Image> Image::Decode(std::span<const uint8_t> bytes, std::string_view label) {
  if (bytes.size() > MAX_BYTES) {
    LogWarning("image {} refused: {} bytes is over the 16 MiB limit", label, bytes.size());
    return nullptr;
  }
  const auto header = ReadHeader(bytes);
  if (!header) {
    LogWarning("image {} refused: not a PNG or JPEG file", label);
    return nullptr;
  }
  // A JPEG frame may carry height 0, which passes JpegHeader and is stopped here.
  if (header->width <= 0 || header->height <= 0 || header->width > MAX_SIDE || header->height > MAX_SIDE) {
    LogWarning("image {} refused: {}x{} is outside 1..4096 on a side", label, header->width, header->height);
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    LogWarning("image {} cannot be read: {}", label, SDL_GetError());
    return nullptr;
  }
  // The type is named so the decoder cannot pick another format than the one checked above.
  SDL_Surface* decoded = IMG_LoadTyped_RW(source, 1, header->format == Format::PNG ? "PNG" : "JPG");
  if (!decoded) {
    LogWarning("image {} cannot be decoded: {}", label, IMG_GetError());
    return nullptr;
  }
  if (decoded->w != header->width || decoded->h != header->height) {
    LogWarning("image {} refused: its header and its pixels disagree on the size", label);
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  // RGBA32 puts the bytes in memory as R, G, B, A on either endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    LogWarning("image {} cannot be converted: {}", label, SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<const Image>(new Image(rgba));
}

std::shared_ptr<const Image> Image::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return std::shared_ptr<const Image>(new Image(surface));
}

Image::~Image() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Image::Width() const { return surface_ ? surface_->w : 0; }
int Image::Height() const { return surface_ ? surface_->h : 0; }

}  // namespace platform
