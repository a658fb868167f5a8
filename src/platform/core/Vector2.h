/*
 * A pair of floats used as a plain value: the binary operators return a new vector and the
 * compound ones change the object in place. Nothing here checks ranges or rejects NaN, so odd
 * inputs carry through the arithmetic.
 */
#pragma once
// A 2D point or size in screen pixels, canvas units or world units (x right, y up).
#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Half() { return {0.5f, 0.5f}; }

  // Axis 0 is x and any other index gives y; there is no range check.
  float operator[](int axis) const { return axis == 0 ? x : y; }
  float& operator[](int axis) { return axis == 0 ? x : y; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares exactly, so results that differ by rounding are unequal, and a vector holding NaN
  // does not equal itself.
  constexpr bool operator==(const Vector2&) const = default;

  // Component-wise product (Unity's Scale).
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  Vector2 Normalized() const {
    const float l = Length();
    // Lengths up to 1e-6 give the zero vector instead of a division by almost nothing, so callers
    // can get length 0 back. (3, 4) gives (0.6, 0.8).
    return l > 1e-6f ? Vector2{x / l, y / l} : Vector2{};
  }
  // t is not clamped: from 0 to 10, t = 1.5 gives 15. The free Lerp in Math.h clamps before
  // calling this.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace platform
