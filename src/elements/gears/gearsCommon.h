#pragma once

#include <memory>

#include "level_engine/gameHooks.h"

namespace wz {

class GameContext;

// What makes gears, axles and racks work together: it seats gears, joins whatever meshes with a gear joint, and holds
// still every train that no motor drives.
std::unique_ptr<GearTrains> createGearTrains(GameContext& game);

}  // namespace wz
