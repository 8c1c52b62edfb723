/*
 * Fills in the derived fields of a chain's level records, in place and in one pass from first to
 * last. The origins of the whole chain are worked out first; each level then gets its place, from
 * which its sun beam is aimed, and its camera pinning, which depends on the sides of this level
 * and the next. Puzzles that are not empty also lose needless dummy columns and gain companion
 * entries. These are appended without looking for earlier ones, so a chain must go through only
 * once.
 */
#include "level_engine/chainLayout.h"

#include <optional>
#include <utility>

#include "level_engine/rayCasting.h"
#include "level_engine/region.h"
#include "levels/chainGeometry.h"
#include "runtime/core/log.h"

namespace wz {
namespace {

struct Pinning {
  std::optional<Side> pinX{};
  std::optional<Side> moveDir{};
};

Pinning computePinning(std::span<const LevelTable> levels, int levelNum) {
  const LevelTable& level = levels[levelNum - 1];
  // The last level has no next one and must be settled before `levels[levelNum]` is read: numbers
  // count from 1 and indices from 0, so that is the next level.
  if (std::cmp_equal(levelNum, levels.size())) return levelNum == 1 ? Pinning{Side::left} : Pinning{};
  const LevelTable& next = levels[levelNum];
  // `side` tells on which side of the previous level this one lies, so a level to the right is
  // entered from its left.
  const bool enteredFromLeft = levelNum > 1 && level.side == Side::right;
  const bool enteredFromRight = levelNum > 1 && level.side == Side::left;

  if (next.side == Side::right && !enteredFromRight) return {Side::left, Side::right};
  if (next.side == Side::left && !enteredFromLeft) return {Side::right, Side::left};
  if (enteredFromRight) return {level.isRunner ? Side::left : Side::right};
  // A shaft that leads straight into a puzzle is framed like it, so that the camera need not swing on arrival.
  const bool isShaftToPuzzle = levelNum > 1 && !enteredFromLeft && level.isRunner && !next.isRunner && next.offset == 0;
  // The recursion goes just one level deep: the next level is a puzzle, and only a runner can be a
  // shaft.
  return {isShaftToPuzzle ? computePinning(levels, levelNum + 1).pinX : Side::left};
}

Vec2 cellsToUnits(int columns, int rows) {
  return Vec2{static_cast<float>(columns), static_cast<float>(rows)} * kCellSize;
}

void aimSun(Sun& sun, Vec2 levelStart, float rayLength) {
  // The beam starts on the level's top edge, in the middle of the sun's column: column 3 gives 2.5
  // cells from the left.
  const Vec2 start = levelStart + cellsToUnits(sun.column, 0) - Vec2{kCellSize / 2, 0};
  const Vec2 end = calculateEndPoint(start, sun.angle, rayLength);
  sun.startX = start.x;
  sun.startY = start.y;
  sun.endX = end.x;
  sun.endY = end.y;
}

// Of two adjoining runners with tracks the later loses its own, unless it ends the chain, when the
// earlier does. If runners 2, 3 and 4 of a longer chain all have tracks, 3 is cleared first, so 4
// finds no clash and keeps its own.
void checkTracks(std::span<LevelTable> levels, int levelNum, const Log& log) {
  if (levelNum == 1) return;
  LevelTable& level = levels[levelNum - 1];
  LevelTable& previous = levels[levelNum - 2];
  if (!level.isRunner || level.char2Track.empty() || previous.char2Track.empty()) return;
  log.debug("ERROR in createLevels: Two subsequent runners have char2Track!, {}, {}", levelNum, levelNum - 1);
  (std::cmp_equal(levelNum, levels.size()) ? previous : level).char2Track.clear();
}

void dropNeedlessDummyColumns(std::span<LevelTable> levels, int levelNum, const Log& log) {
  LevelTable& level = levels[levelNum - 1];
  if (level.dummyColumns == 0 || needsDummyColumns(levels, levelNum)) return;
  log.debug("Warning for level {}: It does't need dummy columns. Ignoring them!", levelNum);
  level.dummyColumns = 0;
}

// A piece at the grid's very edge goes without its companion.
void addEntry(LevelTable& level, const Cell& cell, CellInfo entry) {
  if (level.hasCell(cell.row, cell.column)) level.at(cell.row, cell.column).push_back(std::move(entry));
}

template <class Visit>
void forEachEntry(LevelTable& level, ElementKind kind, Visit visit) {
  for (int row = 1; row <= level.numRows; ++row) {
    for (int column = 1; column <= level.numColumns; ++column) {
      if (const CellInfo* entry = findEntry(level.at(row, column), kind)) visit(*entry, Cell{row, column});
    }
  }
}

void addCompanionEntries(LevelTable& level) {
  forEachEntry(level, ElementKind::rack, [&](const CellInfo& rack, const Cell& cell) {
    level.hasRacks = true;
    const Side side = rack.direction == RackDirection::horizontal ? Side::right : Side::bottom;
    addEntry(level, neighbourOf(cell, side), {.bl = ElementKind::rackSide});
  });
  forEachEntry(level, ElementKind::hatch, [&](const CellInfo& hatch, const Cell& cell) {
    // The new entry is built from `hatch` before it is pushed, as it goes into the very cell being
    // visited.
    addEntry(level, cell, {.bl = ElementKind::hatchBase, .side = hatch.side, .state = hatch.state});
  });
  forEachEntry(level, ElementKind::croc, [&](const CellInfo&, const Cell& cell) {
    addEntry(level, neighbourOf(cell, Side::top), {.bl = ElementKind::crocTop});
  });
}

}  // namespace

void validateLevelDataOnCreation(std::span<LevelTable> levels, float rayLength, const Log& log) {
  const std::vector<LevelOrigin> origins = levelOrigins(levels);
  int levelNum = 0;
  for (LevelTable& level : levels) {
    // Reads the origin by index from 0, then steps on, so that below `levelNum` is this level's
    // number, counted from 1.
    const LevelOrigin origin = origins[levelNum++];
    level.startPoint = cellsToUnits(origin.columns, origin.rows);
    level.endPoint = level.startPoint + cellsToUnits(level.numColumns, level.numRows);
    if (level.sun) aimSun(*level.sun, level.startPoint, rayLength);
    checkTracks(levels, levelNum, log);

    const Pinning pinning = computePinning(levels, levelNum);
    level.pinX = pinning.pinX;
    level.moveDir = pinning.moveDir;
    if (level.isRunner || level.isEmpty) continue;
    dropNeedlessDummyColumns(levels, levelNum, log);
    addCompanionEntries(level);
  }
}

}  // namespace wz
