#pragma once
// The easing curves that tweens and sequences run through: each maps a fraction of the way
// (0..1) to a fraction of the change. Out-quad is the default, a gentle stop that suits UI.
namespace platform {

enum class Ease {
  LINEAR,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUINT,
  OUT_QUINT,
  IN_OUT_QUINT,
};

inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// t is clamped to 0..1; the result is 0 at 0 and 1 at 1 for every curve.
double EaseValue(Ease ease, double t);

}  // namespace platform
