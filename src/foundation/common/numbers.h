#pragma once

#include <algorithm>

#include "runtime/core/color.h"
#include "runtime/core/geometry.h"
#include "runtime/core/random.h"
#include "runtime/core/time.h"

// Ranges, angles and colours. Angles are degrees, clockwise on screen.

namespace wz {

// `v`, limited to the first range, mapped onto the second; the second's middle when the first has no width.
float twoDistMatch(float v, float inMin, float inMax, float outMin, float outMax, bool invert = false);

inline float findDistance(float a, float b) { return std::abs(a - b); }
inline float findDistanceXY(Vec2 a, Vec2 b) { return (a - b).length(); }

// A position wrapped into 1 to `total`: 0 is `total`, and `total` + 1 is 1.
constexpr int normalize(int position, int total) { return ((position - 1) % total + total) % total + 1; }

// The multiple of `angle` nearest to `rot`, halves going up. An angle of 0 is a whole turn.
float closestRot(float rot, float angle = 360);
// The same within one turn, as neutralizeRotation counts it; never 360.
float closestNeutralRot(float rot, float angle, bool positive = false);
// The same direction from -180 up to 180, or with `positive` from 0 up to 360.
float neutralizeRotation(float rot, bool positive = false);

// The turn that takes "straight down" to the line from one point to the other: -90 is to the right, 180 straight up.
float angleBetweenPoints(Vec2 from, Vec2 to);
// Angle 0 is the top of the circle.
Vec2 pointInCircle(Vec2 center, float radius, float angle);

// Each fraction is raised to the next thousandth.
constexpr Color convertColorFrom255(int r, int g, int b) {
  const auto fraction = [](int level) {
    const int thousandths = (std::clamp(level, 0, 255) * 1000 + 254) / 255;
    return static_cast<float>(thousandths) / 1000;
  };
  return {fraction(r), fraction(g), fraction(b)};
}

// A time from one bound to the other, both included. For numbers and lists see Random's range, pick and shuffle.
inline Ms randRange(Random& random, Ms a, Ms b) {
  return Ms(random.range(static_cast<int>(a.count()), static_cast<int>(b.count())));
}

template <class List, class Value>
constexpr bool existsInTable(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace wz
