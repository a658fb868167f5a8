#pragma once
// The camera-mover track of the moves' timelines ("mixer": "CameraMover"): each clip names a
// transform of the move (`pos`, resolved as the timeline's graph is built) and a zoom. The
// camera follows the move by itself, so the track's mixer visits its clips every frame and
// changes nothing; the track is kept so that timelines authored with it still play.
#include "platform/engine/Ref.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tuvex {

class CameraMoverMixerBehaviour {
 public:
  static constexpr const char* TRACK = "CameraMover";

  // A clip's behaviour as the mixer sees it.
  struct Input {
    float weight = 1;
    platform::Ref<platform::Transform> pos;
    float zoom = 1;
  };

  static void Register();
  // One frame of the track: the mixer's visit of an input, which moves nothing.
  static void ProcessFrame(const Input& input);
};

}  // namespace tuvex
