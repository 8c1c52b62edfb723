#pragma once

#include "foundation/common/phBody.h"

namespace wz {

// Of walls, so that nothing sticks to one on its way down.
inline constexpr float kWallFriction = 0.1f;

Outline boxOutline(const Bounds& box);

// A box whose top ends are bevelled a little. Neighbouring cells leave a seam between them, and the lowest corner of
// a piece dragged across it would dip in and catch on the square side of the next cell's top: on a bevel it rides up.
Outline bevelledTopOutline(const Bounds& box);

// A solid cell: a strip that grips along the top, and slippery walls below it. It is moved `shiftX` to the right, and
// its bottom is raised by `shorterBy`.
BodyData cellBodyData(float shiftX = 0, float shorterBy = 0);

// Gives the object the static body of a solid cell, or changes what that body stops.
void setCellBody(DisplayObject& obj, CollisionFilter filter);

}  // namespace wz
