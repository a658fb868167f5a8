#pragma once
// The small maths the UI and tweens share: vectors, quaternions, colours, rects, and the
// interpolation helpers over them.
#include <algorithm>
#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, Clamp01(t)); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, Clamp01(t)); }
inline Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Hermite ease from 0 at from to 1 at to, with t clamped.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace platform
