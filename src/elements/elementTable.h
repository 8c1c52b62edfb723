#pragma once

#include "level_engine/elementModule.h"

namespace wz {

// Every element of the game, for the block factory.
const ElementTable& elementTable();

}  // namespace wz
