/*
 * Translates between cells and chapter positions, and keeps blocks listed in the matrix of their
 * level. Both translations rest on the levels' start and end points, so those must be filled in
 * first. A block's matrix is found by the level number in its cell, among the previous, active and
 * next ones; when none matches, the failure is logged and no list changes. Whether the character
 * is trapped is kept in a flag owned outside, which must outlive this object.
 */
#include "level_engine/commonLevel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/physics/collision.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// A point on a level's very left or top edge counts into its first column or row.
int gridIndex(float fromEdge) { return std::max(1, static_cast<int>(std::ceil(fromEdge / kCellSize))); }

}  // namespace

CommonLevel::CommonLevel(GameContext& game, int chapter, int startLevel, TrappedFlag& trapped)
    : activeChapterNum(chapter), activeLevelNum(startLevel), game_(game), trapped_(trapped) {
  trapped_.on = false;
}

Ms CommonLevel::timeSinceReset() const { return game_.runtime().now() - resetTime; }

void CommonLevel::setTrapped(bool trapped) {
  // Stores the new value in any case but goes on only when it turns from false to true, so
  // repeated calls do not upset the character again.
  if (std::exchange(trapped_.on, trapped) || !trapped) return;
  game_.charGr().be(Feeling::trapped);
  game_.scene().animateResetBut();
}

std::optional<Side> CommonLevel::sideOf(int levelNum) const {
  return hasLevel(levelNum) ? std::optional(table(levelNum).side) : std::nullopt;
}

int CommonLevel::puzzleFromLevelNum(int levelNum) const {
  if (table(levelNum).isRunner) return 0;
  // Counts the puzzles up to and including this level: in a chain of runner, puzzle, runner,
  // puzzle, level 4 is puzzle 2.
  return static_cast<int>(std::count_if(levels.begin(), levels.begin() + levelNum,
                                        [](const LevelTable& level) { return !level.isRunner; }));
}

Cell CommonLevel::getCharInitCell(int levelNum) const {
  const Cell& cell = table(levelNum).charInitCell;
  return {cell.row, cell.column, levelNum};
}

Vec2 CommonLevel::cellToXY(const Cell& cell) const {
  if (!hasLevel(cell.levelNum)) {
    game_.runtime().log().debug("ERROR in cellToXY: levelNum is invalid, {}", cell.levelNum);
    return {kCellSize / 2, kCellSize / 2};
  }
  // The centre of column 3 is 2.5 cells from the level's left edge; column 0 gives half a cell to
  // the left of it.
  const Vec2 inCells{static_cast<float>(cell.column) - 0.5f, static_cast<float>(cell.row) - 0.5f};
  return table(cell.levelNum).startPoint + inCells * kCellSize;
}

std::optional<Cell> CommonLevel::XYToCell(Vec2 position) const {
  int levelNum = 0;
  for (const LevelTable& level : levels) {
    ++levelNum;
    if (!Bounds{level.startPoint.x, level.startPoint.y, level.endPoint.x, level.endPoint.y}.contains(position))
      continue;
    const Vec2 inLevel = position - level.startPoint;
    // Fractions round up: 2.2 cells in is column 3, while exactly 2 cells in is still column 2.
    return Cell{gridIndex(inLevel.y), gridIndex(inLevel.x), levelNum};
  }
  return std::nullopt;
}

Vec2 CommonLevel::distFromCellCenter(const Block& block) const { return block.position() - cellToXY(block.cell); }

void CommonLevel::placeBlockByCell(Block& block, bool keepStart) const {
  block.setPosition(cellToXY(block.cell) + block.offsetInCell);
  block.skipInterpolation();
  // Read after the move, so the start position includes the block's offset in its cell.
  if (!keepStart) block.positionAtStart = block.position();
  if (block.isCharacter()) game_.scene().forceCagePosition();
}

Bounds CommonLevel::contentBounds(const Block& block) const {
  const Bounds onScreen = screenBounds(block);
  // Only the chapter group's position is taken off again; the size is passed on as it is.
  return Bounds::around(onScreen.centre() - game_.chapterGr().position(), onScreen.size());
}

Bounds CommonLevel::screenBounds(const Block& block) const {
  // A core size wins over a core shape, and that over the block's whole bounds. The square is
  // centred on the block's position.
  if (block.coreSize)
    return Bounds::around(block.position() + game_.chapterGr().position(), {*block.coreSize, *block.coreSize});
  return block.coreShape ? block.coreShape->contentBounds() : block.contentBounds();
}

bool CommonLevel::isOnScreen(const Bounds& bounds) const {
  const Bounds& screen = game_.runtime().screen().visible;
  return bounds.yMax > screen.yMin && bounds.yMin < screen.yMax && bounds.xMax > screen.xMin &&
         bounds.xMin < screen.xMax;
}

const CellMatrix* CommonLevel::getMatrixFromLevel(int levelNum) const {
  // A matrix that holds no level carries 0 too, and would match.
  if (levelNum == 0) return nullptr;
  for (const CellMatrix* matrix : {&prevLevelMatrix, &levelMatrix, &nextLevelMatrix}) {
    if (matrix->levelNum == levelNum) return matrix;
  }
  return nullptr;
}

CellMatrix* CommonLevel::getMatrixFromLevel(int levelNum) {
  return const_cast<CellMatrix*>(std::as_const(*this).getMatrixFromLevel(levelNum));
}

void CommonLevel::addBlockToMatrixCell(Block& block) {
  CellMatrix* matrix = getMatrixFromLevel(block.levelNum());
  if (!matrix || !matrix->add(block)) {
    game_.runtime().log().debug("ERROR in addBlockToMatrixCell:, {}, 's cell is wrong: Row=, {}, , Column=, {}",
                                toString(block.myName), block.cell.row, block.cell.column);
    // Leaves before the level group is touched, so a block that could not be listed keeps its
    // parent as well.
    return;
  }
  LevelGroup& levelGr = game_.levelGr(block.levelNum());
  // A block already in the right group is not inserted anew, and one that cannot change level
  // stays with its parent.
  if (block.canChangeLevel && block.parent() != &levelGr) levelGr.insert(block);
}

void CommonLevel::removeBlockFromMatrixCell(const Block& block) {
  if (CellMatrix* matrix = getMatrixFromLevel(block.levelNum())) {
    matrix->remove(block);
  } else {
    game_.runtime().log().debug("In removeBlockFromMatrixCell matrix is nil. levelNum=, {}, block name, {}",
                                block.levelNum(), toString(block.myName));
  }
}

void CommonLevel::moveBlockToMatrixInactive(Block& block) {
  if (block.isCharacter()) return;
  block.inactive = true;
  clearCollisionListener(block);
  // By now the block is marked and hears no collisions, even if no matrix is found to take it.
  if (CellMatrix* matrix = getMatrixFromLevel(block.levelNum())) {
    // Forgetting first clears the block's cell and any earlier inactive entry, so a second call
    // does not list it twice.
    matrix->forget(block);
    matrix->inactiveBlocks.push_back(&block);
  } else {
    game_.runtime().log().debug("ERROR!!! In moveBlockToMatrixInactive matrix is nil! levelNum=, {}", block.levelNum());
  }
  // The character must not go on following an object that has left play.
  if (LevelCharacter& character = game_.charGr(); character.objToFollow.get() == &block) character.unfollowObj();
}

}  // namespace wz
