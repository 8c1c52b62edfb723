#pragma once

#include <span>

#include "levels/levelSketch.h"
#include "levels/levelTable.h"

namespace wz {

class ElementDictionary;

// Turns the plain earth, back walls and columns of each level's sketch into the entries that suit their neighbours,
// those in adjoining levels included. The same chain always comes out the same.
void layMasonry(std::span<LevelTable> levels, std::span<const LevelSketch> sketches,
                const ElementDictionary& dictionary);

}  // namespace wz
