#pragma once

#include "level_engine/levelObject.h"

namespace wz {

// From a cell's centre to a plank's, which lies level with the floor.
inline constexpr float kPlankOffsetY = -91;

// The fittings by which a plank seems to hang.
struct PlankFittings {
  DisplayObject& pin;   // at its left end
  DisplayObject& ring;  // at its right end
};

// Gives the group a plank's pictures and body.
PlankFittings buildPlank(Group& plank, bool isStatic);

// A plank that never moves and belongs to no cell. Its body is active from the start.
class ChamberPlank : public LevelObject {
 public:
  // `cellCentre` is in chapter coordinates, as its parent's must be.
  ChamberPlank(Spawn spawn, Vec2 cellCentre) : LevelObject(spawn) { setPosition(cellCentre + Vec2{0, kPlankOffsetY}); }

  const PlankFittings fittings = buildPlank(*this, /*isStatic=*/true);
};

}  // namespace wz
