#pragma once
// Plays sounds from an object: one clip at a time with Play (from the start, looping if set),
// and any number of overlapping one-shots. Sources are independent of each other and of the
// time scale. Whether a sound is still playing is kept on the real clock (the virtual clock when
// headless), so waiting a clip's length or asking "has the track ended?" works without a device.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings (clip, volume, loop, mute), not what is playing.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& GetClip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  void SetClip(std::string_view key);

  float Volume() const { return volume_; }
  // 0..1; applies at once to what is playing, one-shots included.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  // Turning loop off lets the current pass of the clip finish.
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  // Muted sources keep time; they are only silent.
  void SetMute(bool mute);

  // Refused with a warning when the source is disabled or its object inactive.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPaused() const { return paused_; }
  // The clip or a one-shot is sounding (paused counts as not playing).
  bool IsPlaying() const;
  // Seconds into the clip's current pass; 0 when stopped.
  double PlaybackTime() const;
  // The names of the clips sounding now, the clip first, then the one-shots in the order they
  // started (headless checks and tests listen through this).
  std::vector<std::string> SoundingClips() const;

  // Overlaps whatever plays, at volume * volumeScale; Stop ends it too.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  std::string TypeName() const override { return "AudioSource"; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double start = 0;  // on the clock, shifted forward by pauses
    float scale = 1;
    bool loop = false;
    int64_t device = -1;
  };

  static double Now();
  bool Sounding(const Voice& voice, double now) const;
  float Effective(const Voice& voice) const;
  void PruneOneShots();
  void StopVoice(Voice& voice);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;

  bool playing_ = false;
  bool paused_ = false;
  double pausedAt_ = 0;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace platform
