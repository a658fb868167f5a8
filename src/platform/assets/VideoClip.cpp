/*
 * Builds frame sequences and hands out frames by index. Both factories refuse an empty list or an
 * unusable rate, so Length and Frame can divide and clamp without checks.
 */
#include "platform/assets/VideoClip.h"

#include <algorithm>
#include <cmath>
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"

namespace platform {

VideoClip::VideoClip(std::string name, std::vector<std::shared_ptr<const Sprite>> frames, double frameRate)
    : name_(std::move(name)), frames_(std::move(frames)), frameRate_(frameRate) {}

std::shared_ptr<const VideoClip> VideoClip::Load(std::string_view key, double frameRate) {
  if (!Resources::IsSafeKey(key)) {
    LogWarning("video: refused clip key '{}'", key);
    return nullptr;
  }
  // Written as !(rate > 0) so that NaN is refused too; infinity needs the second test.
  if (!(frameRate > 0) || !std::isfinite(frameRate)) {
    LogWarning("video: clip '{}' needs a positive frame rate", key);
    return nullptr;
  }
  std::vector<std::shared_ptr<const Sprite>> frames;
  const std::string prefix = std::string(key) + "/";
  for (int i = 0; i < MAX_FRAMES; ++i) {
    auto frame = Sprite::Load(prefix + std::to_string(i));
    // A gap ends the clip: with frames 0, 1 and 3 present, only two are loaded.
    if (!frame) break;
    frames.push_back(std::move(frame));
  }
  if (frames.empty()) {
    LogWarning("video: clip '{}' has no frame 0", key);
    return nullptr;
  }
  return std::make_shared<const VideoClip>(std::string(key), std::move(frames), frameRate);
}

std::shared_ptr<const VideoClip> VideoClip::FromFrames(std::string name,
                                                       std::vector<std::shared_ptr<const Sprite>> frames,
                                                       double frameRate) {
  // Null sprites are dropped and later ones move up, so the clip gets shorter rather than showing
  // a blank frame.
  std::erase(frames, nullptr);
  if (frames.empty() || !(frameRate > 0) || !std::isfinite(frameRate)) {
    LogWarning("video: clip '{}' needs frames and a positive frame rate", name);
    return nullptr;
  }
  return std::make_shared<const VideoClip>(std::move(name), std::move(frames), frameRate);
}

const std::shared_ptr<const Sprite>& VideoClip::Frame(int index) const {
  // Needs at least one frame, since the clamp's upper bound would otherwise be -1. With three
  // frames, index 7 gives frame 2 and -1 gives frame 0.
  return frames_[static_cast<std::size_t>(std::clamp(index, 0, FrameCount() - 1))];
}

}  // namespace platform
