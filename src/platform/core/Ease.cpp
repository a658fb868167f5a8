/*
 * Turns a fraction of the way into a fraction of the change: EaseValue settles both ends itself,
 * then picks a curve, building the quad, cubic and quint ones from one integer power.
 */
#include "platform/core/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double Power(double t, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

double In(double t, int n) { return Power(t, n); }
double Out(double t, int n) { return 1 - Power(1 - t, n); }
// Two half-size power curves meet at 0.5: with n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
double InOut(double t, int n) { return t < 0.5 ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2; }

}  // namespace

double EaseValue(Ease ease, double t) {
  if (!(t > 0)) return 0;  // NaN lands here too
  if (t >= 1) return 1;
  constexpr double pi = std::numbers::pi;
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return In(t, 2);
    case Ease::OUT_QUAD: return Out(t, 2);
    case Ease::IN_OUT_QUAD: return InOut(t, 2);
    case Ease::IN_CUBIC: return In(t, 3);
    case Ease::OUT_CUBIC: return Out(t, 3);
    case Ease::IN_OUT_CUBIC: return InOut(t, 3);
    case Ease::IN_SINE: return 1 - std::cos(t * pi / 2);
    case Ease::OUT_SINE: return std::sin(t * pi / 2);
    case Ease::IN_OUT_SINE: return -(std::cos(pi * t) - 1) / 2;
    case Ease::IN_QUINT: return In(t, 5);
    case Ease::OUT_QUINT: return Out(t, 5);
    case Ease::IN_OUT_QUINT: return InOut(t, 5);
  }
  // Reached only by a value that is no enumerator, which then runs as linear.
  return t;
}

}  // namespace platform
