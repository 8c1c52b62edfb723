#pragma once

#include "runtime/core/geometry.h"

namespace wz {

class Group;

// Throws the six pieces of a bottle that stood there, turned by so many degrees. They are gone within a second.
void releaseShards(Group& layer, Vec2 position, float rotation);

}  // namespace wz
