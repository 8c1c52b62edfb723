// The questions that `CommonLevel` answers from its matrices.
#include <algorithm>

#include "level_engine/commonLevel.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// How far a movable block may have sunk away, in content units, and still bear what lies on it.
constexpr float kBearableGap = 44;
// Used when the neighbour lies above: measured from its bottom edge to the asker's top edge.
constexpr float kBearableGapAbove = 88;
constexpr float kBearableGapUnderMirror = 10;

// `inNext` counts within the next level, whose grid is shifted by `offset` against the puzzle's:
// with an offset of 3, column 2 of a level below continues an exit in column 5.
bool continuesExit(const LevelTable& puzzle, const LevelTable& next, const Cell& inNext) {
  if (!puzzle.exitCell) return false;
  const Cell& exit = *puzzle.exitCell;
  if (next.side == Side::bottom) return inNext.column + next.offset == exit.column;
  // With 10 columns, an exit in column 5 counts as left and one in column 6 as right.
  const bool exitIsOnTheRight = 2 * exit.column > puzzle.numColumns;
  return inNext.row + next.offset == exit.row && exitIsOnTheRight == (next.side == Side::right);
}

// Says where the block lies as seen from the character. Rows grow downward, so above means the
// smaller row.
bool relationHolds(Relation relation, const Cell& block, const Cell& character) {
  switch (relation) {
    case Relation::left:
      return block.column < character.column;
    case Relation::sameLeft:
      return block.column <= character.column;
    case Relation::right:
      return block.column > character.column;
    case Relation::sameRight:
      return block.column >= character.column;
    case Relation::above:
      return block.row < character.row;
    case Relation::sameAbove:
      return block.row <= character.row;
    case Relation::below:
      return block.row > character.row;
    case Relation::sameBelow:
      return block.row >= character.row;
    case Relation::sameRow:
      return block.row == character.row;
    case Relation::sameColumn:
      break;
  }
  return block.column == character.column;
}

auto named(BlockName name) {
  return [name](const Block& block) { return block.myName == name; };
}

// The predicate holds `search` by reference, so it must not outlive the call it is made for.
auto movable(const BlockSearch& search) {
  return [&search](const Block& block) { return block.isMovable() || (block.isMovableAuto && !search.excludeAuto); };
}

}  // namespace

CellBlocks CommonLevel::getBlockTypeAt(const Cell& cell) const {
  if (!hasLevel(cell.levelNum)) return CellBlocks::border();
  const LevelTable& level = table(cell.levelNum);
  const bool inGrid = Region{{1, level.numRows}, {1, level.numColumns}}.contains(cell);
  // Outside the grid, `answering` may name a cell of the next level, so from here on its own level
  // number picks the matrix, not that of `cell`.
  const std::optional<Cell> answering = inGrid ? cell : continueIntoNextLevel(cell);
  if (!answering) return CellBlocks::border();

  const CellMatrix* matrix = getMatrixFromLevel(answering->levelNum);
  if (matrix) return CellBlocks(matrix->at(answering->row, answering->column));
  // The next level's pieces may well look over its far edge, into a level that is not listed yet.
  if (inGrid) game_.runtime().log().debug("ERROR!!! In getBlockTypeAt matrix is nil! newLevelNum=, {}", cell.levelNum);
  return CellBlocks::border();
}

std::optional<Cell> CommonLevel::continueIntoNextLevel(const Cell& cell) const {
  const LevelTable& level = table(cell.levelNum);
  // Only cells just outside the grid qualify: one column past either side or one row below. Row 0
  // is left out, so nothing opens upward.
  if (!Region{{1, level.numRows + 1}, {0, level.numColumns + 1}}.contains(cell)) return std::nullopt;
  // The cell's centre is computed as if the grid went on, and that position then tells which level
  // really lies there. Any level but the next counts as closed.
  const std::optional<Cell> beyond = XYToCell(cellToXY(cell));
  if (!beyond || beyond->levelNum != cell.levelNum + 1) return std::nullopt;
  const LevelTable& next = table(beyond->levelNum);
  if (next.isEmpty || (!level.isRunner && !continuesExit(level, next, *beyond))) return std::nullopt;
  return beyond;
}

CellBlocks CommonLevel::getNeighbour(const Block& asker, Side pos) const {
  return getBlockTypeAt(neighbourOf(asker.cell, pos));
}

bool CommonLevel::isHoleBeside(const Block& asker, Side pos, HolePurpose purpose) const {
  const CellBlocks blocks = getNeighbour(asker, pos);
  if (blocks.goThrough(asker)) return true;
  // Past the border test the cell holds at least one block, since `goThrough` failed, so `first`
  // is not null here.
  if (blocks.isBorder() || blocks.first()->myType == BlockType::stillBlock) return false;
  return !holeCanBeOvercomed(blocks, asker, pos, purpose);
}

// True means that the cell still bears the asker. Blocks are judged in list order and the first
// decisive one settles it: an immovable block with an active body bears, a movable one too far off
// does not. If none decides, the asker is borne.
bool CommonLevel::holeCanBeOvercomed(const CellBlocks& blocks, const Block& asker, Side pos,
                                     HolePurpose purpose) const {
  const bool unblocking = purpose == HolePurpose::unblock;
  const float gapBelow = unblocking && asker.myName == BlockName::mirror ? kBearableGapUnderMirror : kBearableGap;
  const float bearableGap = pos == Side::top ? kBearableGapAbove : gapBelow;
  const Bounds own = contentBounds(asker);
  for (const Block* block : blocks) {
    if (unblocking && block->myName == BlockName::mirror) return true;
    if (!block->isMovable()) {
      if (blockHasActiveBody(*block, asker)) return true;
      continue;
    }
    const Bounds other = contentBounds(*block);
    // y grows downward. With the asker's bottom at 200 and the usual limit of 44, a movable block
    // whose top is at 250 leaves a gap of 50 and makes a hole; one at 240 still bears.
    if ((pos == Side::top ? own.yMin - other.yMax : other.yMin - own.yMax) > bearableGap) return false;
  }
  return true;
}

template <class Predicate>
Block* CommonLevel::findIf(const BlockSearch& search, Predicate matches) const {
  const int levelNum = search.levelNum.value_or(activeLevelNum);
  const CellMatrix* matrix = getMatrixFromLevel(levelNum);
  if (!matrix) {
    game_.runtime().log().debug("ERROR!!! In getAllBlocksWithTargetName matrix is nil! levelNum=, {}", levelNum);
    return nullptr;
  }
  // `matches` is asked last, so it sees only blocks that pass both exclusions.
  return matrix->findIf(search.region, [&](Block& block) {
    return &block != search.excludeBlock && !search.excludeNames.contains(block.myName) && matches(block);
  });
}

template <class Predicate>
std::vector<Block*> CommonLevel::collect(const BlockSearch& search, Predicate matches) const {
  std::vector<Block*> found;
  // Answers false for every block, so that the search does not stop at a match but visits the
  // whole region.
  findIf(search, [&](Block& block) {
    if (matches(block)) found.push_back(&block);
    return false;
  });
  return found;
}

Block* CommonLevel::findBlock(BlockName name, const BlockSearch& search) const { return findIf(search, named(name)); }

Block* CommonLevel::findMovableBlock(const BlockSearch& search) const { return findIf(search, movable(search)); }

// Both relations must hold for the same block: left with sameRow finds one in the character's own
// row, to its left.
bool CommonLevel::isBlockPosRelToChar(BlockName name, Relation dir1, std::optional<Relation> dir2) const {
  const Cell& character = game_.charGr().cell;
  return findIf({}, [&](const Block& block) {
           return block.myName == name && relationHolds(dir1, block.cell, character) &&
                  (!dir2 || relationHolds(*dir2, block.cell, character));
         }) != nullptr;
}

std::vector<Block*> CommonLevel::getAllBlocksWithTargetName(BlockName name, const BlockSearch& search) const {
  return collect(search, named(name));
}

std::vector<Block*> CommonLevel::getMovableBlocks(const BlockSearch& search) const {
  return collect(search, movable(search));
}

std::vector<Block*> CommonLevel::getAllDynamicBlocks(const BlockSearch& search) const {
  return collect(search, [](const Block& block) { return block.isDynamic; });
}

}  // namespace wz
