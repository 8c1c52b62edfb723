#pragma once

#include <bit>
#include <cstdint>

#include "levels/cell.h"

// A model of the puzzles in whole cells, small and fast enough to search. The real game is its judge.
namespace wz::puzzles {

// A cell of a puzzle's grid, counted from 0 in reading order.
using Spot = std::int8_t;
inline constexpr Spot kNowhere = -1;
inline constexpr int kNumSpots = kMaxRows * kMaxColumns;

// A set of spots, one bit each.
using Spots = std::uint64_t;
inline constexpr Spots kAllSpots = (Spots{1} << kNumSpots) - 1;

enum class Dir { left, right, up, down };

constexpr Dir opposite(Dir dir) { return static_cast<Dir>(static_cast<int>(dir) ^ 1); }
constexpr bool isSideways(Dir dir) { return dir == Dir::left || dir == Dir::right; }

// Rows and columns count from 1, as everywhere.
constexpr Spot spotAt(int row, int column) {
  const bool inside = row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns;
  return inside ? static_cast<Spot>((row - 1) * kMaxColumns + column - 1) : kNowhere;
}
constexpr int rowOf(Spot spot) { return spot / kMaxColumns + 1; }
constexpr int columnOf(Spot spot) { return spot % kMaxColumns + 1; }

constexpr Spot beside(Spot spot, Dir dir) {
  if (spot == kNowhere) return kNowhere;
  switch (dir) {
    case Dir::left:
      return spot % kMaxColumns == 0 ? kNowhere : static_cast<Spot>(spot - 1);
    case Dir::right:
      return spot % kMaxColumns == kMaxColumns - 1 ? kNowhere : static_cast<Spot>(spot + 1);
    case Dir::up:
      return spot < kMaxColumns ? kNowhere : static_cast<Spot>(spot - kMaxColumns);
    case Dir::down:
      return spot >= kNumSpots - kMaxColumns ? kNowhere : static_cast<Spot>(spot + kMaxColumns);
  }
  return kNowhere;
}
constexpr Spot above(Spot spot) { return beside(spot, Dir::up); }
constexpr Spot below(Spot spot) { return beside(spot, Dir::down); }

constexpr Spots only(Spot spot) { return spot == kNowhere ? 0 : Spots{1} << spot; }
constexpr bool has(Spots spots, Spot spot) { return (spots & only(spot)) != 0; }
constexpr int count(Spots spots) { return std::popcount(spots); }

constexpr Spots region(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  Spots spots = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) spots |= only(spotAt(row, column));
  }
  return spots;
}

inline constexpr Spots kLeftEdge = region(1, kMaxRows, 1, 1);
inline constexpr Spots kRightEdge = region(1, kMaxRows, kMaxColumns, kMaxColumns);
inline constexpr Spots kTopEdge = region(1, 1, 1, kMaxColumns);
inline constexpr Spots kBottomEdge = region(kMaxRows, kMaxRows, 1, kMaxColumns);

// Every spot moved one cell; those that leave the grid are dropped.
constexpr Spots shifted(Spots spots, Dir dir) {
  switch (dir) {
    case Dir::left:
      return (spots & ~kLeftEdge) >> 1;
    case Dir::right:
      return (spots & ~kRightEdge) << 1;
    case Dir::up:
      return spots >> kMaxColumns;
    case Dir::down:
      return (spots << kMaxColumns) & kAllSpots;
  }
  return 0;
}

constexpr Spots neighbours(Spots spots) {
  return shifted(spots, Dir::left) | shifted(spots, Dir::right) | shifted(spots, Dir::up) | shifted(spots, Dir::down);
}

// All of `within` that hangs together with the seeds.
constexpr Spots connected(Spots seeds, Spots within) {
  Spots reached = seeds & within;
  for (Spots before = 0; before != reached; reached |= neighbours(reached) & within) before = reached;
  return reached;
}

template <class Visit>
void forEachSpot(Spots spots, Visit visit) {
  for (; spots; spots &= spots - 1) visit(static_cast<Spot>(std::countr_zero(spots)));
}

}  // namespace wz::puzzles
