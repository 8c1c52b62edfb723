#pragma once

#include "foundation/common/assetFolders.h"
#include "foundation/sprites.h"

namespace wz {

// The pictures of the crocodile and its water, and the folder of its bubbles and fountains.
inline constexpr SheetDescription b_crocSprite{"crocSprite", "blocks/croc/croc.png"};
inline constexpr AssetFolder crocDir{"blocks/croc/"};

}  // namespace wz
