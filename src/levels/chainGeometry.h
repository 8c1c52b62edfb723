#pragma once

#include <span>
#include <vector>

#include "levels/levelTable.h"

namespace wz {

// How many cells a level's top-left corner lies below and to the right of level 1's.
struct LevelOrigin {
  int rows = 0;
  int columns = 0;
};

std::vector<LevelOrigin> levelOrigins(std::span<const LevelTable> levels);

// Whether the camera shows what lies to the right of this puzzle level, so that it needs scenery there.
bool needsDummyColumns(std::span<const LevelTable> levels, int levelNum);

}  // namespace wz
