/*
 * Turns elapsed play time into a clip frame and puts that frame's sprite on a UIImage. Update
 * advances the time by the unscaled delta, so time scaling doesn't affect playback, and Present
 * picks the sprite through DisplayedFrame and CurrentFrame.
 */
#include "platform/anim/VideoPlayer.h"

#include <cmath>
#include "platform/assets/Sprite.h"
#include "platform/assets/VideoClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/system/Services.h"
#include "platform/widgets/UIImage.h"

namespace platform {

namespace {
bool showFramesHeadless = false;
}

void VideoPlayer::SetShowFramesHeadless(bool on) { showFramesHeadless = on; }

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
  playing_ = false;
  time_ = 0;
  clip_ = std::move(clip);
  Present();
}

void VideoPlayer::SetTargetImage(UIImage* image) {
  target_ = image;
  Present();
}

// The image set explicitly wins; without one, the player uses a UIImage on its own game object.
UIImage* VideoPlayer::TargetImage() const {
  if (UIImage* image = target_.Get()) return image;
  return GetGameObject() ? GetGameObject()->GetComponent<UIImage>() : nullptr;
}

void VideoPlayer::Play() {
  if (playing_ || !clip_) return;
  if (!IsActiveAndEnabled()) return;  // a disabled player stays stopped, as a sound source does
  playing_ = true;
  time_ = 0;
  Present();
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
  Present();
}

int VideoPlayer::CurrentFrame() const {
  if (!clip_) return 0;
  // The small term absorbs rounding: 0.29 seconds at 100 frames a second computes as
  // 28.999999999999996, which would floor to 28.
  const int frame = static_cast<int>(std::floor(time_ * clip_->FrameRate() + 1e-9));
  return frame < clip_->FrameCount() ? frame : clip_->FrameCount() - 1;
}

int VideoPlayer::DisplayedFrame() const {
  const bool headless = Engine::TryCurrent() ? Engine::Current().IsHeadless() : Services::IsHeadless();
  // Only the picture is held at frame 0; time still runs, so the end is still reported.
  if (headless && !showFramesHeadless) return 0;
  return CurrentFrame();
}

std::shared_ptr<const Sprite> VideoPlayer::DisplayedSprite() const {
  if (!clip_) return nullptr;
  return clip_->Frame(DisplayedFrame());
}

std::shared_ptr<const Texture> VideoPlayer::CurrentTexture() const {
  auto sprite = DisplayedSprite();
  return sprite ? sprite->GetTexture() : nullptr;
}

void VideoPlayer::OnEnable() { Present(); }

void VideoPlayer::OnDisable() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Update() {
  if (!playing_ || !clip_) return;
  time_ += UnscaledDeltaTime();
  const double length = clip_->Length();
  if (time_ + 1e-9 >= length) {
    if (loop_) {
      // Keeps the overshoot: 2.1 seconds into a 2 second clip resumes at 0.1.
      time_ = std::fmod(time_, length);
      // A time let in by the tolerance just short of the length passes fmod unchanged and would
      // show the last frame again.
      if (length - time_ < 1e-9) time_ = 0;
    } else {
      time_ = length;
      playing_ = false;
    }
    Present();
    // Last, so a handler may stop, restart or destroy the player.
    onLoopPointReached.Invoke();
    return;
  }
  Present();
}

void VideoPlayer::Present() {
  UIImage* image = TargetImage();
  if (!image) return;
  auto sprite = DisplayedSprite();
  if (!sprite) return;
  if (image->GetSprite() != sprite) image->SetSprite(std::move(sprite));
}

}  // namespace platform
