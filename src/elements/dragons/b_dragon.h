#pragma once

#include "foundation/sprites.h"
#include "level_engine/blockRoles.h"
#include "levels/chapterTable.h"

namespace wz {

inline constexpr SheetDescription b_dragon_headSprite{"b_dragon_headSprite", "blocks/dragon/dragon_head.png"};
inline constexpr SheetDescription b_dragon_tailSprite{"b_dragon_tailSprite", "blocks/dragon/dragon_tail.png"};

// Dragons are so large that they are drawn smaller than they are shown.
inline constexpr float kDragonScale = 1 / 0.65f;

// A head or a tail that watches from the scenery, or the head that is fed in the final chamber.
DragonBlock& createDragon(Group& parent, const CreateBlockArgs& args, const DragonData& dragonData);

}  // namespace wz
