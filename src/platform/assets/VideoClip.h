#pragma once
// A video as the game ships it: a numbered frame sequence ("key/0", "key/1" ...) of sprites
// played at a frame rate. Frames are found by key like any sprite (files or generators); the
// sequence ends at the first missing number.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sprite;

class VideoClip {
 public:
  // More frames than this is not a clip the game could carry; the scan stops there.
  static constexpr int MAX_FRAMES = 4096;
  static constexpr double DEFAULT_FRAME_RATE = 30;

  // Null (logged) when the key is unsafe, the rate is not positive or there is no frame 0.
  static std::shared_ptr<const VideoClip> Load(std::string_view key, double frameRate = DEFAULT_FRAME_RATE);
  // A clip from sprites already in hand; null when there are none or the rate is not positive.
  static std::shared_ptr<const VideoClip> FromFrames(std::string name,
                                                     std::vector<std::shared_ptr<const Sprite>> frames,
                                                     double frameRate);

  const std::string& Name() const { return name_; }
  double FrameRate() const { return frameRate_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // Seconds from the first frame to the end of the last.
  double Length() const { return frames_.size() / frameRate_; }
  // Clamped into the clip.
  const std::shared_ptr<const Sprite>& Frame(int index) const;

  VideoClip(std::string name, std::vector<std::shared_ptr<const Sprite>> frames, double frameRate);

 private:
  std::string name_;
  std::vector<std::shared_ptr<const Sprite>> frames_;
  double frameRate_;
};

}  // namespace platform
