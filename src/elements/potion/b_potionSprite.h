#pragma once

#include "foundation/common/assetFolders.h"
#include "foundation/sprites.h"

namespace wz {

// The pictures of the bottle and its shards, and the folder of its fumes.
inline constexpr SheetDescription b_potionSprite{"potionSprite", "blocks/potion/potion.png"};
inline constexpr AssetFolder potionDir{"blocks/potion/"};

}  // namespace wz
