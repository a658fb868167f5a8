#pragma once
// A rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y, and read
// back in [0, 360) per axis.
#include "platform/core/Vector3.h"

namespace platform {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // No rotation for an axis shorter than 1e-5.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Inverse(const Quaternion& q);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Degrees between the two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);

  Vector3 EulerAngles() const;
  Quaternion Normalized() const;

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

}  // namespace platform
