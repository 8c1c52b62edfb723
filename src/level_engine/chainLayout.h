#pragma once

#include <span>

#include "levels/levelTable.h"

namespace wz {

class Log;

// Completes the records of a chain: where each level lies, its sun beam (`rayLength` long), which of its edges the
// camera pins, how many dummy columns it keeps, and the entries that come with racks, hatches and crocodiles.
void validateLevelDataOnCreation(std::span<LevelTable> levels, float rayLength, const Log& log);

}  // namespace wz
