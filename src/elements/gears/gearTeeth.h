#pragma once

#include "runtime/core/geometry.h"

// Where teeth are, and how to make them fit. Angles are degrees, clockwise. An unturned gear has a tooth on each axis.
namespace wz {

inline constexpr float kPitchRadius = 110;
inline constexpr int kGearTeeth = 32;
inline constexpr float kToothAngle = 360.f / kGearTeeth;
inline constexpr float kCircularPitch = 2 * kPi * kPitchRadius / kGearTeeth;  // from tooth to tooth along a rack
inline constexpr float kMeshTolerance = 10;  // by which a distance may be off and the teeth still catch

// By how much a gear has to turn so that its gaps meet the other gear's teeth.
float turnToFitGear(const Pose& gear, const Pose& other);

// The same for a rack, whose first tooth lies `fromFirstTooth` before the gear's centre along the rack. `sideSign` is 1
// when turning clockwise drives the rack up or left, and -1 otherwise.
float turnToFitRack(float gearRotation, float fromFirstTooth, float sideSign);

}  // namespace wz
