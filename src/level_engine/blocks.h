#pragma once

#include <span>

namespace wz {

class GameContext;
struct DragonData;

// The block factory. Makes a group for every level of the chain and, in those that are not empty, the blocks of the
// grid, the player's sweets, spiders and bats, and the dragons; then stacks them in drawing order. Only the start
// level and the one after it are left visible.
void buildLevels(GameContext& game, std::span<const DragonData> dragons);

}  // namespace wz
