#pragma once
// An authored timeline ("Animations/<name>", JSON): its duration, the tracks that move named
// anchors, the tracks that start animator states, the markers that call a receiver's named
// operation at a moment, and custom tracks whose clips name a transform and a zoom for a mixer.
// A text that does not parse gives no timeline and says which file and which field was wrong.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/Json.h"
#include "platform/engine/OperationTable.h"

namespace platform {

class Timeline {
 public:
  // One channel of a transform track: keyed values, interpolated linearly, held at both ends.
  struct Channel {
    std::vector<std::pair<float, float>> keys;  // (time, value), sorted by time
    bool Empty() const { return keys.empty(); }
    float Evaluate(float time) const;
  };
  enum class Axis { X = 0, Y, Z, ROTATION, SCALE_X, SCALE_Y, COUNT };
  struct TransformTrack {
    std::string target;  // a path below the player's object ("char1")
    Channel channels[static_cast<int>(Axis::COUNT)];
  };
  struct StateKey {
    float time = 0;
    std::string state;
  };
  struct AnimationTrack {
    std::string target;
    std::vector<StateKey> keys;  // sorted by time
  };
  struct Marker {
    float time = 0;
    std::string operation;
    OperationArg argument;
  };
  struct CustomClip {
    float start = 0;
    float end = 0;
    std::string pos;  // the exposed transform, a path below the player's object ("" none)
    float zoom = 1;
  };
  struct CustomTrack {
    std::string mixer;
    std::vector<CustomClip> clips;
  };

  // Missing (and logged, naming source and the field) when text is no timeline.
  static std::optional<Timeline> Parse(std::string_view text, std::string_view source);
  // "Animations/Body Slam" from the content folder, cached; null (logged once) when missing or broken.
  static std::shared_ptr<const Timeline> Load(std::string_view key);

  const std::string& Source() const { return source_; }
  float Duration() const { return duration_; }
  const std::vector<TransformTrack>& TransformTracks() const { return transforms_; }
  const std::vector<AnimationTrack>& AnimationTracks() const { return animations_; }
  // In time order; markers of one moment keep their authored order.
  const std::vector<Marker>& Markers() const { return markers_; }
  const std::vector<CustomTrack>& CustomTracks() const { return custom_; }
  // The "item" object the game keeps beside the tracks (flags of the move), null when absent.
  const Json::Value& Extra() const { return extra_; }

 private:
  std::string source_;
  float duration_ = 0;
  std::vector<TransformTrack> transforms_;
  std::vector<AnimationTrack> animations_;
  std::vector<Marker> markers_;
  std::vector<CustomTrack> custom_;
  Json::Value extra_;
};

}  // namespace platform
