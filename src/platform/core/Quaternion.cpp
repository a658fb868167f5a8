/*
 * Builds, combines and reads back rotations. Euler multiplies three AngleAxis turns, the
 * right-hand factor acting first, and EulerAngles undoes exactly that order from elements of the
 * matching rotation matrix, so the two must change together. Lengths too small to divide by give
 * the identity.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// Brings an angle into [0, 360): 450 gives 90 and -90 gives 270. Values within 1e-4 of either end
// snap to 0, so that rounding noise just below zero does not read as almost a full turn.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // fmod can return 360 - epsilon that rounds to 360 in float.
  if (d >= 360.0f || std::fabs(d - 360.0f) < 1e-4f || std::fabs(d) < 1e-4f) d = 0;
  return d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  if (axis.Length() < 1e-5f) return Identity();
  const Vector3 n = axis.Normalized();
  // Rotating a vector applies the quaternion on both sides, so each side carries half the angle:
  // 90 degrees about y gives about (0, 0.707, 0, 0.707).
  const float half = degrees * DEG * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float n = Dot(q, q);
  if (n < 1e-12f) return Identity();
  // Dividing by the squared length makes this a true inverse for quaternions that are not unit
  // length too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalized() const {
  const float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// A short form of q * v * inverse(q) that holds only for a unit quaternion; nothing here
// normalizes it. With 90 degrees about y, (0, 0, 1) gives t = (1.414, 0, 0) and ends at (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quaternion end = b;
  float cosTheta = Dot(a, b);
  // q and -q are the same rotation, so flipping one end changes the path but not the goal.
  if (cosTheta < 0) {  // the short way round
    end = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sin(theta) is close to zero and the weights below would lose
  // precision; a straight blend, normalized again, is close enough.
  if (cosTheta > 0.9995f) {
    return Quaternion{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                      a.w + (end.w - a.w) * t}
        .Normalized();
  }
  const float theta = std::acos(cosTheta);
  const float s = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, and the cap keeps rounding above 1 from turning
  // acos into NaN. The dot is the cosine of half the angle, hence the doubling below.
  const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return 2.0f * std::acos(d) / DEG;
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  // Rotation matrix elements of q = qy * qx * qz.
  const float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, column 2
  const float sinX = std::clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, the y and z turns share an axis and the four elements used in
  // the other branch shrink towards zero, so atan2 could not separate them.
  if (std::fabs(sinX) > 0.99999f) {
    // Gimbal lock: put the whole turn on y.
    ex = std::asin(sinX);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    ey = std::atan2(-m20, m00);
    ez = 0;
  } else {
    ex = std::asin(sinX);
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  }
  return {Wrap360(ex / DEG), Wrap360(ey / DEG), Wrap360(ez / DEG)};
}

}  // namespace platform
