#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationClip::AnimationClip(std::string name, float length)
    : name_(std::move(name)), length_(length > 0 && std::isfinite(length) ? length : 0), fixedLength_(length_ > 0) {}

float AnimationClip::Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  auto prev = next - 1;
  if (IsStepped()) return prev->value;
  const float span = next->time - prev->time;
  if (span <= 0) return next->value;
  return prev->value + (next->value - prev->value) * ((time - prev->time) / span);
}

bool AnimationClip::Curve::IsStepped() const {
  return property == AnimatedProperty::ACTIVE || property == AnimatedProperty::SPRITE;
}

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
  std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
  if (keys.empty()) return;
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!fixedLength_) length_ = std::max(length_, keys.back().time);
  curves_.push_back(Curve{std::move(path), property, std::move(keys)});
}

void AnimationClip::AddSpriteCurve(std::string path, std::vector<std::pair<float, std::string>> keys) {
  std::vector<Keyframe> frames;
  for (auto& [time, key] : keys) {
    auto it = std::find(spriteKeys_.begin(), spriteKeys_.end(), key);
    if (it == spriteKeys_.end()) it = spriteKeys_.insert(spriteKeys_.end(), key);
    frames.push_back({time, static_cast<float>(it - spriteKeys_.begin())});
  }
  AddCurve(std::move(path), AnimatedProperty::SPRITE, std::move(frames));
}

const std::string& AnimationClip::SpriteKey(float value) const {
  static const std::string none;
  const auto i = static_cast<long>(std::lround(value));
  return i >= 0 && i < static_cast<long>(spriteKeys_.size()) ? spriteKeys_[static_cast<std::size_t>(i)] : none;
}

std::shared_ptr<AnimationClip> AnimationClip::Derive(std::string name, bool reversed, bool mirrored) const {
  auto clip = std::make_shared<AnimationClip>(*this);
  clip->name_ = std::move(name);
  for (Curve& curve : clip->curves_) {
    const bool negate = mirrored && (curve.property == AnimatedProperty::LOCAL_POSITION_X ||
                                     curve.property == AnimatedProperty::LOCAL_EULER_Z);
    for (Keyframe& key : curve.keys) {
      if (reversed) key.time = length_ - key.time;
      if (negate) key.value = -key.value;
    }
    if (reversed) std::reverse(curve.keys.begin(), curve.keys.end());
  }
  return clip;
}

}  // namespace platform
