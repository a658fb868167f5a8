#pragma once
// The swipe hint: a hand that shows after a while without a tap and sweeps sideways, telling the
// player a list scrolls. Each tap that sends a visible hint away makes it wait longer before it
// comes back, so a player who has understood is not nagged. A hint belongs either to the
// tutorial or to normal play, and stays hidden in the other.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UIImage;
}

namespace tuvex {

class ScrollTutorial : public platform::Component {
 public:
  static constexpr double DELAY_STEP = 7;
  // The sweep runs between these world x positions, in front of the screen's content.
  static constexpr float SWEEP_X = 12;
  static constexpr float FRONT_Z = 99;
  static constexpr double SWEEP_SECONDS = 2;

  ScrollTutorial() = default;
  ScrollTutorial(const ScrollTutorial&) = default;

  // The hint picture; the object's own image when not set.
  platform::Ref<platform::UIImage> sprite;
  // Real time at which the hint shows.
  double timer = 0;
  double delay = DELAY_STEP;
  // True for hints of normal play, false for the tutorial's.
  bool isNonTutorial = false;

  // One frame at real time now; tapped when the primary pointer went down this frame.
  void Tick(double now, bool tapped);
  // The hint object shown again: the wait starts over at its first length.
  void Restart(double now);
  bool HintShown() const;

  std::string TypeName() const override { return "ScrollTutorial"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::UIImage* Image() const;
  // The hint belongs to the mode the game is in.
  bool InItsMode() const;
};

}  // namespace tuvex
