/*
 * Decides what is sounding from start times on the engine clock, while device voices merely follow
 * along, so results are the same without a sound card. One main voice plays the set clip and any
 * number of one-shots run beside it, all sharing the source's volume, mute and pause. Pausing
 * freezes the moment in pausedAt_, and UnPause moves the start times forward to match.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Frame sums of 1/30 fall a hair short of round seconds; a clip ends at its length.
constexpr double END_SLACK = 1e-6;

}  // namespace

// Copies settings only. Voices and play state stay behind, so destroying one source can't stop the
// other's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), mute_(other.mute_) {}

AudioSource::~AudioSource() {
  StopVoice(main_);
  for (auto& voice : oneShots_) StopVoice(voice);
}

double AudioSource::Now() { return Engine::TryCurrent() ? RealtimeSinceStartup() : 0; }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves it playing; a different one stops the main voice but not
  // the one-shots.
  if (clip == clip_) return;
  if (playing_) {
    StopVoice(main_);
    playing_ = false;
  }
  clip_ = std::move(clip);
}

void AudioSource::SetClip(std::string_view key) { SetClip(AudioClip::Load(key)); }

// Mute is applied here and leaves volume_ alone, so unmuting brings the old volume back.
float AudioSource::Effective(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  AudioDevice::SetVolume(main_.device, Effective(main_));
  for (const auto& voice : oneShots_) AudioDevice::SetVolume(voice.device, Effective(voice));
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  // Sends the effective volume to every voice again, now with the new mute state.
  SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (playing_ && !loop && main_.clip && main_.clip->Length() > 0) {
    // The pass under way finishes: count the clip as started at that pass's beginning.
    const double now = paused_ ? pausedAt_ : Now();
    const double length = main_.clip->Length();
    // With a 4 s clip started at 10 and now at 21, 3 s of the pass are done, so the start becomes
    // 18 and the clip ends at 22.
    main_.start = now - std::fmod(now - main_.start, length);
  }
  main_.loop = loop;
}

bool AudioSource::Sounding(const Voice& voice, double now) const {
  if (!voice.clip) return false;
  if (voice.loop) return true;
  return now - voice.start < voice.clip->Length() - END_SLACK;
}

// Clearing the handle makes a second call harmless.
void AudioSource::StopVoice(Voice& voice) {
  AudioDevice::Stop(voice.device);
  voice.device = AudioDevice::NO_VOICE;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    LogWarning("{}: a disabled or inactive audio source cannot play", Path());
    return;
  }
  // Must come before main_ is replaced below, or the old voice's handle would be lost while it
  // still sounds.
  StopVoice(main_);
  playing_ = false;
  paused_ = false;
  for (auto& voice : oneShots_) AudioDevice::Resume(voice.device);
  if (!clip_) {
    LogWarning("{}: the audio source has no clip to play", Path());
    return;
  }
  main_ = Voice{clip_, Now(), 1, loop_, AudioDevice::NO_VOICE};
  main_.device = AudioDevice::Play(*clip_, loop_, Effective(main_));
  // Set even when the device gave NO_VOICE: the clip then runs silently on the clock.
  playing_ = true;
}

void AudioSource::Stop() {
  StopVoice(main_);
  main_ = Voice{};
  playing_ = false;
  paused_ = false;
  for (auto& voice : oneShots_) StopVoice(voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  // A second Pause must not move pausedAt_, or the time already spent paused would count as
  // played.
  if (paused_) return;
  paused_ = true;
  pausedAt_ = Now();
  AudioDevice::Pause(main_.device);
  for (const auto& voice : oneShots_) AudioDevice::Pause(voice.device);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  const double paused = Now() - pausedAt_;
  // Started at 10, paused at 12 and resumed at 17, the start becomes 15, so 2 s still count as
  // played.
  main_.start += paused;
  for (auto& voice : oneShots_) voice.start += paused;
  AudioDevice::Resume(main_.device);
  for (const auto& voice : oneShots_) AudioDevice::Resume(voice.device);
}

void AudioSource::PruneOneShots() {
  // While paused the clock runs on but the start times have not been shifted yet, so waiting
  // one-shots would look finished.
  if (paused_) return;
  const double now = Now();
  std::erase_if(oneShots_, [&](const Voice& v) { return !Sounding(v, now); });
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  const double now = Now();
  if (playing_ && Sounding(main_, now)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return Sounding(v, now); });
}

std::vector<std::string> AudioSource::SoundingClips() const {
  std::vector<std::string> names;
  if (paused_) return names;
  const double now = Now();
  if (playing_ && Sounding(main_, now)) names.push_back(main_.clip->Name());
  for (const Voice& voice : oneShots_)
    if (Sounding(voice, now)) names.push_back(voice.clip->Name());
  return names;
}

// The position within the current pass: 11 s into a looping 4 s clip gives 3. A clip that has run
// out gives 0, as does a source that is not playing.
double AudioSource::PlaybackTime() const {
  if (!playing_ || !main_.clip) return 0;
  const double now = paused_ ? pausedAt_ : Now();
  const double length = main_.clip->Length();
  const double t = std::max(0.0, now - main_.start);
  if (length <= 0) return 0;
  if (main_.loop) return std::fmod(t, length);
  return t < length ? t : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    LogWarning("{}: a disabled or inactive audio source cannot play", Path());
    return;
  }
  if (!clip) {
    LogWarning("{}: PlayOneShot without a clip", Path());
    return;
  }
  // Clears out finished one-shots here, so the list doesn't grow with every sound played.
  PruneOneShots();
  const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  // A one-shot added during a pause starts at pausedAt_; UnPause then shifts it to the moment of
  // resuming, and it plays in full.
  Voice voice{std::move(clip), paused_ ? pausedAt_ : Now(), scale, false, AudioDevice::NO_VOICE};
  voice.device = AudioDevice::Play(*voice.clip, false, std::min(1.0f, Effective(voice)));
  // The device starts a sound straight away, so it has to be held back until UnPause.
  if (paused_) AudioDevice::Pause(voice.device);
  oneShots_.push_back(std::move(voice));
}

// Drops all voices and the pause, so enabling the source again does not pick up where it left off.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
