/*
 * The three-float counterpart of Vector2, used as a plain value. A Vector2 turns into one
 * implicitly with z = 0, while the way back is the explicit XY, which drops z. Quaternion builds
 * on Length, Normalized and Cross, so a change to their limits or signs changes rotations too.
 */
#pragma once
// A 3D point or direction: world positions, Euler angles in degrees, per-axis scales.
#include <cmath>

#include "platform/core/Vector2.h"

namespace platform {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Left implicit so that a 2D point can be passed where a Vector3 is expected.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }

  constexpr Vector2 XY() const { return {x, y}; }
  // Any index other than 0 or 1 gives z, without a range check.
  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: Right x Up gives Forward, and swapping the two negates the result. Parallel
  // inputs give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  Vector3 Normalized() const {
    const float l = Length();
    // The limit is 1e-5 here, against 1e-6 in Vector2. Quaternion::AngleAxis tests its axis
    // against the same 1e-5 before normalizing; raising only this one would let short axes through
    // as zero vectors.
    return l > 1e-5f ? Vector3{x / l, y / l, z / l} : Vector3{};
  }
  // t is not clamped, so values outside 0..1 run past the ends.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace platform
