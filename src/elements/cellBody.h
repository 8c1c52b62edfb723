#pragma once

#include "foundation/common/phBody.h"

namespace wz {

// Of walls, so that nothing sticks to one on its way down.
inline constexpr float kWallFriction = 0.1f;

Outline boxOutline(const Bounds& box);

// A solid cell: a strip that grips along the top, and slippery walls below it. It is moved `shiftX` to the right, and
// its bottom is raised by `shorterBy`.
BodyData cellBodyData(float shiftX = 0, float shorterBy = 0);

// Gives the object the static body of a solid cell, or changes what that body stops.
void setCellBody(DisplayObject& obj, CollisionFilter filter);

}  // namespace wz
