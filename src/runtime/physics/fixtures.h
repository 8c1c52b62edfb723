#pragma once

#include "runtime/core/geometry.h"
#include "runtime/physics/bodyDef.h"

class b2Body;
class b2Fixture;

namespace wz {

// Replaces the body's fixtures with the parts of `def`. `bounds` is what a BoundsShape stands for.
void replaceFixtures(b2Body& body, const BodyDef& def, const Bounds& bounds);

std::vector<Outline> outlinesOf(const b2Body& body);

// The index in BodyDef::parts of the part that the fixture was made from.
int partIndexOf(b2Fixture& fixture);

}  // namespace wz
