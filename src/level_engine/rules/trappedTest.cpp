#include "level_engine/rules/trappedTest.h"

#include <cmath>

#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"

namespace wz {
namespace {

// This far from the middle of a mirror's cell, in content units, the character is standing on the cart.
constexpr float kOnMirrorFrom = 90;
constexpr float kOnMirrorTo = 120;

bool standsOnMirror(const CommonLevel& level, const Block& character) {
  const float distance = std::abs(level.distFromCellCenter(character).y);
  return level.getBlockTypeAt(character.cell).has(BlockName::mirror) && distance >= kOnMirrorFrom &&
         distance <= kOnMirrorTo;
}

bool hasLastingGround(const CommonLevel& level, const Block& character, const Cell& cell) {
  return level.getBlockTypeAt(neighbourOf(cell, Side::bottom)).stillSolidPermanent(character);
}

// The walk always ends: two columns beyond the grid there is nothing but border.
bool isClosedToward(Side side, const CommonLevel& level, const Block& character) {
  for (Cell cell = neighbourOf(character.cell, side);; cell = neighbourOf(cell, side)) {
    const CellBlocks blocks = level.getBlockTypeAt(cell);
    if (blocks.stillSolidPermanent(character)) return true;
    if (blocks.has(BlockName::gate) || blocks.has(BlockName::hatch)) return false;
    if (!hasLastingGround(level, character, cell)) return false;
  }
}

}  // namespace

void checkObviousTrap(GameContext& game) {
  CommonLevel& level = game.commonLevel();
  const LevelCharacter& character = game.charGr();
  if (level.getTrapped() || level.currLevelIsRunner() || character.gravityScale() <= 0) return;
  if (level.findBlock(BlockName::potion) || character.cell.row == level.activeTable().numRows) return;
  if (level.getBlockTypeAt(character.cell).has(BlockName::gate) || standsOnMirror(level, character)) return;
  if (hasLastingGround(level, character, character.cell) && isClosedToward(Side::left, level, character) &&
      isClosedToward(Side::right, level, character)) {
    level.setTrapped(true);
  }
}

}  // namespace wz
