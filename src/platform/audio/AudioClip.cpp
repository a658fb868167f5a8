/*
 * Reads a sound's length, rate and channels straight from its file bytes and keeps those bytes for
 * decoding later. Load looks in the key cache, then passes the resource's bytes to FromBytes,
 * which refuses anything Probe can't measure. Chunk decodes the kept bytes once a device is open,
 * so timing a clip never depends on the mixer.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <map>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Little-endian, like the two readers below: bytes 44 AC give 0xAC44, or 44100. None of them
// checks bounds, so the caller must have done so.
uint32_t U16(const std::vector<uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint64_t U64(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint64_t>(U32(b, at)) | (static_cast<uint64_t>(U32(b, at + 4)) << 32);
}
// False when the tag would run past the end, so it can be called near the end of the bytes.
bool Tag(const std::vector<uint8_t>& b, std::size_t at, const char* tag) {
  const std::size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// Walks the RIFF chunks from byte 12, skipping unknown ones, until the data chunk gives the sample
// count. The fmt chunk must come before it, as the count needs the block size.
std::optional<AudioClip::Format> ProbeWav(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
  std::size_t at = 12;
  uint32_t blockAlign = 0, rate = 0, channels = 0;
  bool haveFormat = false;
  while (at + 8 <= b.size()) {
    const uint64_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (Tag(b, at, "fmt ")) {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      channels = U16(b, body + 2);
      rate = U32(b, body + 4);
      blockAlign = U16(b, body + 12);
      haveFormat = true;
    } else if (Tag(b, at, "data")) {
      if (!haveFormat || blockAlign == 0 || rate == 0 || channels == 0) return std::nullopt;
      // A writer that never came back to fill in the size leaves it too large: count what is there.
      const uint64_t present = std::min<uint64_t>(size, b.size() - body);
      // A block is one sample for every channel, so 176400 bytes in blocks of 4 are 44100 samples,
      // one second at 44100 Hz. A partial block at the end is not counted.
      return AudioClip::Format{static_cast<int64_t>(present / blockAlign), static_cast<int>(rate),
                               static_cast<int>(channels)};
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
    // Catches the sum wrapping round where size_t is 32 bits, which would send the walk backwards.
    if (at < body) break;
  }
  return std::nullopt;
}

// Hops from page to page without decoding: the first page names the codec and rate, and the
// highest granule position of that stream gives its end. A cut-off last page ends the walk, and
// the pages before it still count.
std::optional<AudioClip::Format> ProbeOgg(const std::vector<uint8_t>& b) {
  std::size_t at = 0;
  bool first = true;
  bool opus = false;
  uint32_t serial = 0;
  uint32_t rate = 0, channels = 0, preSkip = 0;
  int64_t lastGranule = -1;
  while (at + 27 <= b.size() && Tag(b, at, "OggS")) {
    const uint8_t segments = b[at + 26];
    const std::size_t body = at + 27 + segments;
    if (body > b.size()) break;
    std::size_t length = 0;
    // The body's length is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
    for (int i = 0; i < segments; ++i) length += b[at + 27 + i];
    if (body + length > b.size()) break;
    const uint32_t pageSerial = U32(b, at + 14);
    const auto granule = static_cast<int64_t>(U64(b, at + 6));
    if (first) {
      serial = pageSerial;
      if (length >= 30 && b[body] == 1 && Tag(b, body + 1, "vorbis")) {
        channels = b[body + 11];
        rate = U32(b, body + 12);
      } else if (length >= 19 && Tag(b, body, "OpusHead")) {
        opus = true;
        channels = b[body + 9];
        preSkip = U16(b, body + 10);
        rate = 48000;  // Opus positions always count at 48 kHz
      } else {
        return std::nullopt;
      }
      first = false;
    } else if (pageSerial == serial && granule >= 0) {  // -1 marks a page where no packet ends
      lastGranule = std::max(lastGranule, granule);
    }
    at = body + length;
  }
  if (first || rate == 0 || channels == 0 || lastGranule < 0) return std::nullopt;
  // Opus positions include the pre-skip samples, which are not played: a last granule of 48312
  // with a pre-skip of 312 is 48000 samples, one second.
  int64_t samples = lastGranule - (opus ? preSkip : 0);
  return AudioClip::Format{std::max<int64_t>(samples, 0), static_cast<int>(rate), static_cast<int>(channels)};
}

// std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
  return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<uint8_t> bytes, Format format)
    : name_(std::move(name)),
      bytes_(std::move(bytes)),
      samples_(format.samples),
      frequency_(format.frequency),
      channels_(format.channels) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::optional<AudioClip::Format> AudioClip::Probe(const std::vector<uint8_t>& bytes) {
  if (auto wav = ProbeWav(bytes)) return wav;
  return ProbeOgg(bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
  auto format = Probe(bytes);
  if (!format) {
    LogWarning("sound \"{}\" is no Ogg or WAV sound this game can play", Clip(name));
    return nullptr;
  }
  // The constructor is private, so make_shared can't reach it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(bytes), *format));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view key) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto resource = Resources::LoadSound(key);
  if (!resource) return nullptr;  // Resources has logged the miss
  auto clip = FromBytes(std::string(key), resource->bytes);
  // Failures are not kept, so a later Load of the same key looks for the file again.
  if (clip) cache.emplace(std::string(key), clip);
  return clip;
}

// Clips still held elsewhere live on, but the next Load of their key makes a separate object.
void AudioClip::ClearCache() { Cache().clear(); }

Mix_Chunk* AudioClip::Chunk() const {
  if (chunk_ || decodeFailed_) return chunk_;
  // Not counted as a failure: a call made after the device opens can still decode.
  if (!AudioDevice::IsOpen()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  // The 1 makes the mixer close the stream, even on failure. The stream reads bytes_ in place, so
  // they must stay put while it decodes.
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    // Remembered so that a bad file is decoded and logged once, not on each play.
    decodeFailed_ = true;
    LogWarning("sound \"{}\" could not be decoded: {}", Clip(name_), Mix_GetError());
  }
  return chunk_;
}

}  // namespace platform
