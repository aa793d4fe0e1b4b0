/*
 * Float vector arithmetic returns new values and leaves its operands unchanged; lengths come from
 * square roots, and colours carry only their channels and an equality test.
 */
#pragma once
// Small value types for positions, sizes and colours. Plain aggregates: copy freely.
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Exact per-component comparison: results that differ by rounding compare unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vector2 passes wherever a Vector3 is taken, landing on z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Multiplies component by component: (2, 3, 4) scaled by (1, 0, 2) gives (2, 0, 8), and One()
  // changes nothing.
  constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Depth counts too: from the origin to (3, 4, 12) is 13, not 5.
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

// Omitted trailing channels stay 1, so {0, 0, 0} is opaque black.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// Nearly-equal for tests and geometry; UI coordinates are in the thousands, so 1e-3 is tight.
inline bool Approximately(float a, float b, float eps = 1e-3f) { return std::fabs(a - b) <= eps; }

}  // namespace engine
