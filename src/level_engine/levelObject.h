#pragma once

#include <optional>

#include "level_engine/blockName.h"
#include "levels/cell.h"
#include "runtime/display/group.h"

namespace wz {

// What sunlight does at a body. Sensors count too.
enum class ForSun { opaque, transparent, reflective };

// Something with a body that the sun beam or the hit rules have to know about. Every block is one; so are borders, a
// mirror's plate and a crocodile's body. The body of any other display object stops the beam and is hit in silence.
class LevelObject : public Group {
 public:
  explicit LevelObject(Spawn spawn, BlockName name = BlockName::unnamed, ForSun sun = ForSun::opaque)
      : Group(spawn), myName(name), forSun(sun) {}

  BlockName myName;
  ForSun forSun;
  bool noSoundOnHit = false;
  bool ignoreCollisionGeneric = false;

  // The cell in which hits against it count; absent for what stands outside the grid.
  virtual std::optional<Cell> collisionCell() const { return std::nullopt; }
};

}  // namespace wz
