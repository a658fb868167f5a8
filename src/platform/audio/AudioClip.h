#pragma once
// A sound loaded by key ("Sounds/Bell"): an Ogg (Vorbis or Opus) or WAV file under the content
// root. Its length comes from the file's own header and page data, exact to the sample, and
// needs no audio device, so headless runs time sounds just as windowed ones do. The decoded
// samples for the mixer are made on first play, only when a device is open.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioClip {
 public:
  // Cached by key; null (logged) when missing or not a sound this game can play.
  static std::shared_ptr<const AudioClip> Load(std::string_view key);
  // From a file's bytes; null (logged) when they are no Ogg or WAV sound.
  static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
  static void ClearCache();

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // Seconds, exact to the sample.
  double Length() const { return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0; }
  int64_t Samples() const { return samples_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }

  // The mixer's decoded copy, made on first use; null without an open device.
  Mix_Chunk* Chunk() const;

  struct Format {
    int64_t samples = 0;
    int frequency = 0;
    int channels = 0;
  };
  // The sample count, rate and channels read from a WAV or Ogg file's bytes.
  static std::optional<Format> Probe(const std::vector<uint8_t>& bytes);

 private:
  AudioClip(std::string name, std::vector<uint8_t> bytes, Format format);

  std::string name_;
  std::vector<uint8_t> bytes_;
  int64_t samples_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool decodeFailed_ = false;
};

}  // namespace platform
