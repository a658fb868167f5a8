#pragma once
// Keyed values over time for an animator state: each curve drives one property (a local
// position, scale or Euler axis, a rect's anchored position or size, a colour channel, a canvas
// group's alpha, whether an object is active, which sprite it shows) of the object at a path
// below the animated one. Numbers interpolate linearly between keys; active and sprite keys
// hold until the next key.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class AnimatedProperty {
  LOCAL_POSITION_X,
  LOCAL_POSITION_Y,
  LOCAL_POSITION_Z,
  LOCAL_SCALE_X,
  LOCAL_SCALE_Y,
  LOCAL_SCALE_Z,
  LOCAL_EULER_X,
  LOCAL_EULER_Y,
  LOCAL_EULER_Z,
  ANCHORED_POSITION_X,
  ANCHORED_POSITION_Y,
  SIZE_DELTA_X,
  SIZE_DELTA_Y,
  // Of the object's graphic (image, label), else its sprite renderer.
  COLOR_R,
  COLOR_G,
  COLOR_B,
  COLOR_A,
  CANVAS_GROUP_ALPHA,
  // Stepped: at 0.5 and above the object is active.
  ACTIVE,
  // Stepped: the value is an index into the clip's sprite keys.
  SPRITE,
};

inline constexpr int ANIMATED_PROPERTY_COUNT = static_cast<int>(AnimatedProperty::SPRITE) + 1;

class AnimationClip {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
  };
  struct Curve {
    std::string path;  // "" is the animated object itself, "Arm/Hand" a descendant
    AnimatedProperty property = AnimatedProperty::LOCAL_POSITION_X;
    std::vector<Keyframe> keys;  // sorted by time
    // Holds before the first key and after the last.
    float Evaluate(float time) const;
    bool IsStepped() const;
  };

  // length 0 = up to the last key.
  explicit AnimationClip(std::string name, float length = 0);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

  void AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  // Sprite keys at times, by sprite resource key.
  void AddSpriteCurve(std::string path, std::vector<std::pair<float, std::string>> keys);

  const std::vector<Curve>& Curves() const { return curves_; }
  // A copy under another name, played backwards and/or mirrored left to right (x positions and
  // turns negated): what a state that was never authored plays for "X reverse" and "reX".
  std::shared_ptr<AnimationClip> Derive(std::string name, bool reversed, bool mirrored) const;
  // The sprite key for a SPRITE curve's value, empty when out of range.
  const std::string& SpriteKey(float value) const;

 private:
  std::string name_;
  float length_;
  bool fixedLength_;
  std::vector<Curve> curves_;
  std::vector<std::string> spriteKeys_;
};

}  // namespace platform
