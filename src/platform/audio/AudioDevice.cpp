/*
 * Plays clips on a fixed set of mixer channels and names each playback by a voice number: channel
 * in the high 32 bits, serial in the low 32. Play opens the device on demand and moves the
 * channel's serial on. The other voice calls go through ChannelOf, which turns a stale number into
 * -1 so that they do nothing.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

constexpr int CHANNELS = 32;

struct DeviceState {
  bool open = false;
  bool failed = false;
  std::vector<uint32_t> serials;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// Voice 12884901895 is channel 3, serial 7; it is accepted only while serials[3] is still 7.
// NO_VOICE is negative and fails at once.
int ChannelOf(int64_t voice) {
  if (voice < 0 || !State().open) return -1;
  const auto channel = static_cast<int>(voice >> 32);
  const auto serial = static_cast<uint32_t>(voice & 0xffffffffu);
  auto& serials = State().serials;
  if (channel < 0 || channel >= static_cast<int>(serials.size()) || serials[channel] != serial) return -1;
  return channel;
}

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; NaN and infinity become silence.
int MixVolume(float volume) {
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioDevice::Open() {
  DeviceState& s = State();
  if (s.open) return true;
  if (s.failed) return false;
  Engine* engine = Engine::TryCurrent();
  // Not recorded as a failure, so a later call can open the device once a windowed engine is
  // current.
  if (!engine || engine->IsHeadless()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    s.failed = true;
    LogWarning("no sound: the audio device could not be opened: {}", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
  Mix_AllocateChannels(CHANNELS);
  s.serials.assign(CHANNELS, 0);
  s.open = true;
  return true;
}

bool AudioDevice::IsOpen() { return State().open; }

void AudioDevice::Close() {
  DeviceState& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
  s.serials.clear();
}

int64_t AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  if (!Open()) return NO_VOICE;
  Mix_Chunk* chunk = clip.Chunk();
  if (!chunk) return NO_VOICE;
  // -1 asks for the first free channel; a loop count of -1 repeats without end.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= CHANNELS) {
    LogWarning("sound \"{}\" not played: every mixer channel is busy", Clip(clip.Name()));
    return NO_VOICE;
  }
  // Set on every play, because a channel keeps the volume of its previous sound.
  Mix_Volume(channel, MixVolume(volume));
  const uint32_t serial = ++State().serials[channel];
  return (static_cast<int64_t>(channel) << 32) | serial;
}

void AudioDevice::SetVolume(int64_t voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void AudioDevice::Stop(int64_t voice) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    // Retires the voice number at once, so later calls with it do nothing even before the channel
    // is used again.
    ++State().serials[channel];
  }
}

void AudioDevice::Pause(int64_t voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void AudioDevice::Resume(int64_t voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

}  // namespace platform
