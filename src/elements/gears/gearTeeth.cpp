#include "elements/gears/gearTeeth.h"

#include <cmath>

#include "foundation/common/numbers.h"

namespace wz {
namespace {

// From a gear's nearest tooth to the line towards a point; at most half a tooth either way.
float toothOffset(const Pose& gear, Vec2 towards) {
  return std::remainder(angleBetweenPoints(gear.position, towards) - gear.rotation, kToothAngle);
}

// The same line, measured from the nearest gap.
float gapOffset(float fromTooth) { return fromTooth + (fromTooth > 0 ? -kToothAngle : kToothAngle) / 2; }

}  // namespace

// Each first brings a gap onto the line of contact, then moves it to where the other's tooth stands.

float turnToFitGear(const Pose& gear, const Pose& other) {
  return gapOffset(toothOffset(gear, other.position)) + toothOffset(other, gear.position);
}

float turnToFitRack(float gearRotation, float fromFirstTooth, float sideSign) {
  const float teeth = std::fmod(fromFirstTooth, kCircularPitch) / kCircularPitch;
  return gapOffset(std::remainder(-gearRotation, kToothAngle)) + sideSign * teeth * kToothAngle;
}

}  // namespace wz
