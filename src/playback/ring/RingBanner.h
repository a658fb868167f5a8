#pragma once
// The ring's two overlays of a match's end: the finisher banner (three coloured layers, the
// finisher's picture and its name), which stands over the ring in world space where the victim
// lies, and the pin counter on the screen (one, two, three). Their animators' states are what
// the endings play: "boom" and "idle" for the banner, "pin2", "pin3" and "idle" for the counter.
#include <memory>

namespace platform {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace platform

namespace tuvex {

class WAniationManager;

class RingBanner {
 public:
  static constexpr float BANNER_WIDTH = 1400;
  static constexpr float BANNER_HEIGHT = 360;
  // World units per banner unit before the banner's own scale.
  static constexpr float WORLD_SCALE = 0.1f;
  // The banner canvas stands this high over the ring's floor, so that the quick views' banners
  // (half a canvas height below it) land on the ring; a match's banner stands where it always did.
  static constexpr float RAISE = 60;
  static constexpr float MATCH_Y = -RAISE / WORLD_SCALE;
  // A match's banner sorts among the ring's pieces; over a quick view it must stand in front of
  // the view's figures and their weapons, or the loser's figure hides half of it.
  static constexpr int BANNER_ORDER = 40;
  static constexpr int QUICK_ORDER = 600;

  // Puts the banner's canvas at a sorting order (BANNER_ORDER or QUICK_ORDER).
  static void SetOrder(const platform::Animator* banner, int order);

  // The banner in its world-space canvas and the counter under the screen canvas, wired to the
  // manager; the banner's look colours (`fonts`) are filled here too.
  static void Build(platform::GameObject* world, platform::GameObject* screenCanvas, WAniationManager& manager);
  static std::shared_ptr<const platform::AnimatorController> BannerStates();
  static std::shared_ptr<const platform::AnimatorController> CounterStates();
};

}  // namespace tuvex
