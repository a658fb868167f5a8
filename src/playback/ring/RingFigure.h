#pragma once
// The wrestlers' figures in the ring, generated for "Chars1/<id>" of every wrestler id (his
// chosen version included): a cut-out of head, torso, trunks and limbs on a chain of bones, in
// his portrait's colours (shell/kit/CharacterLook), as tall as his height says, facing right,
// with a weapon hand and the poses the moves name. An id that is no wrestler gets a plain grey
// figure, and the log says so. The parts are drawn in code ("Figure/limb", "Figure/ball",
// "Figure/torso"), in whites to be tinted.
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class AnimatorController;
class GameObject;
class Sprite;
}  // namespace platform

namespace tuvex {

class RingFigure {
 public:
  // The bones, by their index in the rig.
  enum Bone { HIPS = 0, CHEST, HEAD, ARM_FRONT, FOREARM_FRONT, ARM_BACK, FOREARM_BACK, LEG_FRONT, SHIN_FRONT,
              LEG_BACK, SHIN_BACK, BONE_COUNT };

  // The generators of "Chars1/" and the figure's sprites; registering twice is harmless.
  static void Register();
  // Builds the figure of key ("Chars1/<id>") under parent, named by the id.
  static platform::GameObject* Build(std::string_view key, platform::GameObject* parent);
  // The template of a wrestler's figure the items copy: built once and kept, switched off, in
  // the open scene. Null only when nothing can be built.
  static platform::GameObject* Template(int32_t id);
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  // The poses every figure's animator holds ("idle", "halfbend", "punch", ...).
  static std::shared_ptr<const platform::AnimatorController> Poses();
  // A wrestler's height text ("6'2\"") as a scale of the figure, 1 for 6'0" or an unreadable text.
  static float HeightScale(std::string_view height);
};

}  // namespace tuvex
