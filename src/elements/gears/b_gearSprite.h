#pragma once

#include "foundation/common/assetFolders.h"
#include "foundation/sprites.h"

namespace wz {

// The pictures of gears, axles, racks and the lever, and the folder of their sounds.
inline constexpr SheetDescription b_gearSprite{"gearSprite", "blocks/gear/gears.png"};
inline constexpr AssetFolder gearSoundsDir{"blocks/gear/mySounds/"};

}  // namespace wz
