#pragma once
// The sound card behind the audio sources when the game runs in a window: SDL_mixer opened on
// first use, one mixer channel per playing voice. Headless runs never open it; sources then
// keep time on the virtual clock alone. A voice is a channel plus a serial, so a call on a voice
// whose channel has since gone to another sound does nothing.
#include <cstdint>

namespace platform {

class AudioClip;

class AudioDevice {
 public:
  static constexpr int64_t NO_VOICE = -1;

  // Opens the device unless the engine is headless; false (logged once) when there is none.
  static bool Open();
  static bool IsOpen();
  static void Close();

  // Starts clip at volume (0..1), looping until stopped if asked; NO_VOICE without a device.
  static int64_t Play(const AudioClip& clip, bool loop, float volume);
  static void SetVolume(int64_t voice, float volume);
  static void Stop(int64_t voice);
  static void Pause(int64_t voice);
  static void Resume(int64_t voice);
};

}  // namespace platform
