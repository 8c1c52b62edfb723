#pragma once

#include <optional>
#include <vector>

#include "level_engine/cellBlocks.h"
#include "level_engine/cellMatrix.h"
#include "levels/levelTable.h"
#include "runtime/core/geometry.h"
#include "runtime/core/ref.h"
#include "runtime/core/time.h"

namespace wz {

class GameContext;

enum class GameStatus {
  play,
  waitForReset,  // the one tick between a puzzle's reset and its blocks' return
  // The phases of the final chamber, in order.
  chamberEntered,
  throwSweets,
  eatSweets,
  throwGifts,
  cloths,
  gates,
  end,
};

enum class HolePurpose { stopTouch, unblock, isFalling };

// Whether the character is trapped. It outlives the game that set it: the next game clears it as it starts, and until
// then the characters of the menus take it as their own and cannot cheer up.
struct TrappedFlag {
  bool on = false;
};

// A search of one level's matrix. The results come in reading order: row by row from the top, each from the left.
struct BlockSearch {
  std::optional<int> levelNum{};  // absent: the active level
  Region region{};
  bool excludeAuto = false;  // when looking for movable blocks: leave out those that move by themselves
  BlockNames excludeNames{};
  const Block* excludeBlock = nullptr;
};

// The running chapter: where its levels lie, which is active, and what stands in which cell of the previous, the active
// and the next level. Positions are chapter coordinates: level 1's top-left corner is (0, 0) and y grows downward.
class CommonLevel {
 public:
  // Clears the trapped flag.
  CommonLevel(GameContext& game, int chapter, int startLevel, TrappedFlag& trapped);

  // ---- The state of the game

  const int activeChapterNum;
  int activeLevelNum;       // in the chain, runner levels counted
  int activePuzzleNum = 0;  // 0 on a runner level
  GameStatus gameStatus = GameStatus::play;
  Ms resetTime = 0ms;         // of the last level step or puzzle reset
  Ref<Block> lastTouchedObj;  // kept in a test build only

  int numLevels() const { return static_cast<int>(levels.size()); }
  bool currLevelIsRunner() const { return activeTable().isRunner; }
  bool inLastLevel() const { return activeLevelNum == numLevels(); }
  Ms timeSinceReset() const;

  bool getTrapped() const { return trapped_.on; }
  const TrappedFlag& trappedFlag() const { return trapped_; }
  // Becoming trapped upsets the character and makes the reset button pulse.
  void setTrapped(bool trapped);

  // ---- Level records

  std::vector<LevelTable> levels;

  bool hasLevel(int levelNum) const { return levelNum >= 1 && levelNum <= numLevels(); }
  // The level must exist.
  LevelTable& table(int levelNum) { return levels[levelNum - 1]; }
  const LevelTable& table(int levelNum) const { return levels[levelNum - 1]; }
  const LevelTable& activeTable() const { return table(activeLevelNum); }
  // Absent beyond the ends of the chain.
  std::optional<Side> sideOf(int levelNum) const;
  // 0 for a runner level.
  int puzzleFromLevelNum(int levelNum) const;
  Cell getCharInitCell(int levelNum) const;

  // ---- Cells and positions

  // The cell's centre. Rows and columns outside the grid count on.
  Vec2 cellToXY(const Cell& cell) const;
  // Absent outside every level, and in dummy columns. An edge that two levels share belongs to the earlier one.
  std::optional<Cell> XYToCell(Vec2 position) const;
  // From the centre of the block's cell to the block; signed.
  Vec2 distFromCellCenter(const Block& block) const;
  // Puts the block at its cell's centre plus its offset, which becomes its `positionAtStart` unless `keepStart`.
  void placeBlockByCell(Block& block, bool keepStart = false) const;
  // What stands for the block in distances: its core, or else all of it.
  Bounds contentBounds(const Block& block) const;
  // The same in content coordinates.
  Bounds screenBounds(const Block& block) const;
  // For bounds in content coordinates. Only touching the screen's edge counts as off it.
  bool isOnScreen(const Bounds& bounds) const;

  // ---- The matrices

  CellMatrix prevLevelMatrix;
  CellMatrix levelMatrix;
  CellMatrix nextLevelMatrix;

  // Null when none of the three holds the level.
  const CellMatrix* getMatrixFromLevel(int levelNum) const;
  CellMatrix* getMatrixFromLevel(int levelNum);

  // Each goes by the block's `cell`: to move a block, remove it, change its cell and add it.
  void addBlockToMatrixCell(Block& block);
  void removeBlockFromMatrixCell(const Block& block);
  // Takes a block out of play until the next puzzle reset: it is `inactive`, in no cell, and hears no collisions.
  void moveBlockToMatrixInactive(Block& block);

  // ---- What is in a cell: `getNeighbour(*this, Side::bottom).goThrough(*this)`

  // Outside the grid lies a border, except where the level opens into the next: beyond a puzzle's exit, and wherever
  // the next level adjoins a runner level at its side or below.
  CellBlocks getBlockTypeAt(const Cell& cell) const;
  CellBlocks getNeighbour(const Block& asker, Side pos) const;
  // Like `goThrough` for the cell below or above, but a block there that is itself falling away counts as a hole.
  bool isHoleBeside(const Block& asker, Side pos, HolePurpose purpose) const;

  // ---- Where blocks are

  // Null when there is none. Unlike the lists below it allocates nothing, which suits a frame hook.
  Block* findBlock(BlockName name, const BlockSearch& search = {}) const;
  Block* findMovableBlock(const BlockSearch& search = {}) const;
  bool isBlockAtRegion(BlockName name, const BlockSearch& search) const { return findBlock(name, search) != nullptr; }
  // Whether some block of the active level with that name lies like this against the character.
  bool isBlockPosRelToChar(BlockName name, Relation dir1, std::optional<Relation> dir2 = {}) const;

  std::vector<Block*> getAllBlocksWithTargetName(BlockName name, const BlockSearch& search = {}) const;
  std::vector<Block*> getMovableBlocks(const BlockSearch& search = {}) const;
  std::vector<Block*> getAllDynamicBlocks(const BlockSearch& search = {}) const;

  // The same for a name that only blocks of class `T` go by: `getAll<Nail>(BlockName::nail)`.
  template <class T>
  std::vector<T*> getAll(BlockName name, const BlockSearch& search = {}) const {
    std::vector<T*> found;
    for (Block* block : getAllBlocksWithTargetName(name, search)) found.push_back(static_cast<T*>(block));
    return found;
  }

 private:
  std::optional<Cell> continueIntoNextLevel(const Cell& cell) const;
  bool holeCanBeOvercomed(const CellBlocks& blocks, const Block& asker, Side pos, HolePurpose purpose) const;
  template <class Predicate>
  Block* findIf(const BlockSearch& search, Predicate matches) const;
  template <class Predicate>
  std::vector<Block*> collect(const BlockSearch& search, Predicate matches) const;

  GameContext& game_;
  TrappedFlag& trapped_;
};

}  // namespace wz
