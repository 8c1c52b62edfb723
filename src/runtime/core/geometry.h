#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wz {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

// A point or an offset in content units; y grows downward.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// An upright rectangle, edges included.
struct Bounds {
  float xMin = 0;
  float yMin = 0;
  float xMax = 0;
  float yMax = 0;

  static constexpr Bounds around(Vec2 centre, Vec2 size = {}) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
  }

  constexpr float width() const { return xMax - xMin; }
  constexpr float height() const { return yMax - yMin; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  // The point that lies these fractions of the way across and down.
  constexpr Vec2 pointAt(Vec2 at) const { return {xMin + width() * at.x, yMin + height() * at.y}; }
  constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  constexpr bool overlaps(const Bounds& b) const {
    return xMin <= b.xMax && b.xMin <= xMax && yMin <= b.yMax && b.yMin <= yMax;
  }
  constexpr Bounds joined(const Bounds& b) const {
    return {std::min(xMin, b.xMin), std::min(yMin, b.yMin), std::max(xMax, b.xMax), std::max(yMax, b.yMax)};
  }
  // Its width or height is negative when the two do not overlap.
  constexpr Bounds within(const Bounds& b) const {
    return {std::max(xMin, b.xMin), std::max(yMin, b.yMin), std::min(xMax, b.xMax), std::min(yMax, b.yMax)};
  }
  constexpr Bounds grownBy(float margin) const { return {xMin - margin, yMin - margin, xMax + margin, yMax + margin}; }
  constexpr bool operator==(const Bounds&) const = default;
};

// Where something lies in its parent: scaled, then turned (degrees, clockwise on screen), then moved.
struct Pose {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine of(const Pose& pose) {
    const auto& [position, scale, rotation] = pose;
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sin = std::sin(toRadians(rotation));
    const float cos = std::cos(toRadians(rotation));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  Bounds apply(const Bounds& box) const {
    const Vec2 size = box.size();
    return Bounds::around(apply(box.centre()),
                          {std::abs(a) * size.x + std::abs(c) * size.y, std::abs(b) * size.x + std::abs(d) * size.y});
  }

  // `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  constexpr float determinant() const { return a * d - b * c; }

  // What is scaled to nothing has no inverse; it then takes every point to the origin.
  constexpr Affine inverse() const {
    const float det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
};

}  // namespace wz
