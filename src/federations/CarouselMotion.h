#pragma once
// How the choice carousels move: which card is the selected one, how far each card turns and
// shrinks away from the centre, when the scroll view's inertia goes off, and the eased slide
// that brings the selected card to the centre once the player lets go. Pure arithmetic on the
// strip's x, so that the screens and the tests share it.
#include <vector>

namespace tuvex {

class CarouselMotion {
 public:
  static constexpr float MAX_TURN = 35;
  static constexpr float SHRINK_PER_DEGREE = 0.004f;
  // Below this horizontal speed (units per second) a let-go strip stops coasting and slides in.
  static constexpr float SLOW_SPEED = 400;
  static constexpr float SNAP_RATE = 10;
  // Degrees a card turns per unit of its distance from the centre.
  static constexpr float TURN_PER_UNIT = 0.05f;

  // The card nearest the centre: cards[i] is card i's x on the strip, stripX the strip's; the
  // first of equally near cards wins. Only the first `shown` cards take part; -1 with none.
  static int Selected(float stripX, const std::vector<float>& cards, int shown);
  // The turn about the vertical axis, in degrees, of a card at that distance from the centre.
  static float Turn(float offset);
  // An angle read back from a card's rotation (0..360): above the limit it counts backwards.
  static float ReadBack(float angle);
  // The card's scale at a turn.
  static float Scale(float turn);
  // One frame of the slide from x toward target (the smooth step of 10 × the frame time).
  static float Snap(float x, float target, float frameTime);
  // The strip is at or past the centring position of the first or the last card.
  static bool AtEnd(float stripX, float firstCentre, float lastCentre);
};

}  // namespace tuvex
