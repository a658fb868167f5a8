#include "playback/ring/CameraMoverMixerBehaviour.h"

#include "platform/anim/TimelinePlayer.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void CameraMoverMixerBehaviour::Register() {
  platform::TimelinePlayer::RegisterMixer(TRACK, [](const platform::Timeline::CustomClip& clip, float,
                                                    platform::Transform* pos) { ProcessFrame({1, pos, clip.zoom}); });
}

void CameraMoverMixerBehaviour::ProcessFrame(const Input& input) {
  // Only a bound transform is visited; what the clip names is read and left as it stands.
  if (!input.pos.Get()) return;
}

}  // namespace tuvex
