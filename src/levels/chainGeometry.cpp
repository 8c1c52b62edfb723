/*
 * Lays the levels of a chain out on one common grid, each against the one before it, and tells
 * from the same joins which puzzles show scenery on their right.
 */
#include "levels/chainGeometry.h"

namespace wz {
namespace {

LevelOrigin placeAgainst(const LevelTable& level, const LevelTable& previous, LevelOrigin origin) {
  switch (level.side) {
    case Side::left:
      return {origin.rows + level.offset, origin.columns - level.numColumns};
    case Side::right:
      return {origin.rows + level.offset, origin.columns + previous.numColumns};
    case Side::bottom:
      return {origin.rows + previous.numRows, origin.columns + level.offset};
    case Side::top:
      break;
  }
  return {origin.rows - level.numRows, origin.columns + level.offset};
}

}  // namespace

std::vector<LevelOrigin> levelOrigins(std::span<const LevelTable> levels) {
  std::vector<LevelOrigin> origins(levels.size());
  // Each origin builds on the one before. A level joined to the right of a nine-column level at
  // 0,0 with offset 2 gets rows 2, columns 9.
  for (std::size_t i = 1; i < levels.size(); ++i) origins[i] = placeAgainst(levels[i], levels[i - 1], origins[i - 1]);
  return origins;
}

bool needsDummyColumns(std::span<const LevelTable> levels, int levelNum) {
  const LevelTable& level = levels[levelNum - 1];
  if (level.isRunner) return false;
  if (levelNum == static_cast<int>(levels.size())) return levelNum == 1;
  // Level numbers count from 1, so this index is the next level.
  const Side next = levels[levelNum].side;
  if (levelNum > 1 && level.side == Side::left) return false;
  if (levelNum > 1 && level.side == Side::right) return next != Side::right;
  return next != Side::left && next != Side::right;
}

}  // namespace wz
