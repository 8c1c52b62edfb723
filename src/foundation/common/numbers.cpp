/*
 * Maps ranges and works out angles without keeping any state. The rotation helpers all rest on
 * closestRot, the nearest multiple of an angle.
 */
#include "foundation/common/numbers.h"

#include <cmath>

namespace wz {
namespace {

constexpr float kWholeTurn = 360;

}  // namespace

float twoDistMatch(float v, float inMin, float inMax, float outMin, float outMax, bool invert) {
  if (inMin == inMax) return (outMin + outMax) / 2;
  // Also works for a range that runs down: 2 in 10 to 0 gives 0.8.
  const float fraction = std::clamp((v - inMin) / (inMax - inMin), 0.f, 1.f);
  return std::lerp(outMin, outMax, invert ? 1 - fraction : fraction);
}

float closestRot(float rot, float angle) {
  if (angle == 0) angle = kWholeTurn;
  // Floor sends negative halves up too: -45 with an angle of 90 gives 0, not -90.
  return std::floor(rot / angle + 0.5f) * angle;
}

float closestNeutralRot(float rot, float angle, bool positive) {
  const float closest = closestRot(neutralizeRotation(rot, positive), angle);
  // 350 with an angle of 90 and `positive` rounds to 360, which is the same as 0.
  return std::abs(closest) == kWholeTurn ? 0 : closest;
}

float neutralizeRotation(float rot, bool positive) {
  // 180 comes out as -180, since its half turn rounds up to 360.
  const float neutral = rot - closestRot(rot);
  return positive && neutral < 0 ? neutral + kWholeTurn : neutral;
}

float angleBetweenPoints(Vec2 from, Vec2 to) { return toDegrees(std::atan2(from.x - to.x, to.y - from.y)); }

Vec2 pointInCircle(Vec2 center, float radius, float angle) {
  return center + Vec2{std::sin(toRadians(angle)), -std::cos(toRadians(angle))} * radius;
}

}  // namespace wz
