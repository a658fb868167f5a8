/*
 * Computes one frame of carousel movement without keeping state: Turn's angle, read back through
 * ReadBack, sets Scale, while the card that Selected picks gives Snap its target.
 */
#include "federations/CarouselMotion.h"

#include <algorithm>
#include <cmath>

namespace tuvex {

int CarouselMotion::Selected(float stripX, const std::vector<float>& cards, int shown) {
  const int count = std::min(shown, static_cast<int>(cards.size()));
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    const float distance = std::fabs(stripX + cards[static_cast<std::size_t>(i)]);
    // Strictly nearer only: the first of equals keeps it.
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// The limit is reached 700 units out, so a neighbour 680 units away turns 34 degrees.
float CarouselMotion::Turn(float offset) { return std::clamp(offset * TURN_PER_UNIT, -MAX_TURN, MAX_TURN); }

// Gives the size of the turn without its sign: 326 becomes 34, as a turn of -34 would.
float CarouselMotion::ReadBack(float angle) { return angle > MAX_TURN ? 360 - angle : angle; }

float CarouselMotion::Scale(float turn) { return 1 - SHRINK_PER_DEGREE * std::fabs(turn); }

float CarouselMotion::Snap(float x, float target, float frameTime) {
  // The clamp stops a long frame from overshooting: 0.02 s gives t = 0.2 and s = 0.104, and from
  // 0.1 s on x lands on the target.
  const float t = std::clamp(SNAP_RATE * frameTime, 0.0f, 1.0f);
  const float s = 3 * t * t - 2 * t * t * t;
  return x * (1 - s) + target * s;
}

// The strip's x falls as the card index rises, so the first card's centre is the upper bound.
bool CarouselMotion::AtEnd(float stripX, float firstCentre, float lastCentre) {
  return stripX >= firstCentre || stripX <= lastCentre;
}

}  // namespace tuvex
