/*
 * Converts points between content units and Box2D's metres: 760 units make 2 metres.
 */
#include "runtime/physics/units.h"

#include <box2d/b2_math.h>

namespace wz {

b2Vec2 toMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }

Vec2 toUnits(const b2Vec2& metres) { return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre}; }

}  // namespace wz
