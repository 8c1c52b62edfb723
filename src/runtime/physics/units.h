#pragma once

#include "runtime/core/geometry.h"

struct b2Vec2;

namespace wz {

inline constexpr float kUnitsPerMetre = 380;

// Between content units and Box2D's metres. Both have y growing downwards, so angles are clockwise in both.
b2Vec2 toMetres(Vec2 units);
Vec2 toUnits(const b2Vec2& metres);

}  // namespace wz
