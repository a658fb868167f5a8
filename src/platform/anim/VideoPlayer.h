#pragma once
// Plays a video clip into a UI image, the way the intro and the belt presentations use a video
// surface. Playback runs on unscaled time (like sound, a video is never slowed or paused by the
// game's time scale); a looping clip plays until stopped, another stops after its last frame.
// Headless, the clock and IsPlaying behave as in play but the picture stays on frame 0, so
// screenshots do not depend on timing.
#include <memory>
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform {

class Sprite;
class Texture;
class UIImage;
class VideoClip;

class VideoPlayer : public Component {
 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer&) = default;

  const std::shared_ptr<const VideoClip>& Clip() const { return clip_; }
  // Stops the current clip; the target shows the new clip's first frame.
  void SetClip(std::shared_ptr<const VideoClip> clip);
  bool IsLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }
  // The image the frames are drawn into; the player's own object's image when none is set.
  void SetTargetImage(UIImage* image);
  UIImage* TargetImage() const;

  // From the start; a clip already playing goes on.
  void Play();
  // Back to frame 0, not playing.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Seconds into the clip (wrapped when looping).
  double PlaybackTime() const { return time_; }
  // The frame the clock is at, and the frame on screen (0 when headless).
  int CurrentFrame() const;
  int DisplayedFrame() const;
  // The texture output: the picture on screen now, null without a clip.
  std::shared_ptr<const Texture> CurrentTexture() const;

  // Each time playback reaches the end of the clip (every pass when looping).
  Event<> onLoopPointReached;

  // Lets headless runs show the real frames (the gallery's video page, tests of the output).
  static void SetShowFramesHeadless(bool on);

  std::string TypeName() const override { return "VideoPlayer"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Present();
  std::shared_ptr<const Sprite> DisplayedSprite() const;

  std::shared_ptr<const VideoClip> clip_;
  Ref<UIImage> target_;
  bool loop_ = false;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace platform
