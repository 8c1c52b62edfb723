#pragma once

#include "levels/cell.h"
#include "levels/cellInfo.h"

namespace wz {

// Rows or columns from `first` to `last`, both included. One number is a single row or column.
struct GridSpan {
  constexpr GridSpan(int only) : first(only), last(only) {}
  constexpr GridSpan(int from, int to) : first(from), last(to) {}

  constexpr bool contains(int index) const { return index >= first && index <= last; }

  int first;
  int last;
};

// A rectangle of cells, the whole grid by default: `{.rows = 6, .columns = {2, 3}}`, or `{5, 3}` for one cell.
// It may reach beyond the grid.
struct Region {
  GridSpan rows{1, kMaxRows};
  GridSpan columns{1, kMaxColumns};

  constexpr bool contains(const Cell& cell) const { return rows.contains(cell.row) && columns.contains(cell.column); }
};

// The cell next to `cell`, in the same level; it may lie outside the grid.
constexpr Cell neighbourOf(Cell cell, Side side) {
  switch (side) {
    case Side::left:
      --cell.column;
      break;
    case Side::right:
      ++cell.column;
      break;
    case Side::top:
      --cell.row;
      break;
    case Side::bottom:
      ++cell.row;
      break;
  }
  return cell;
}

// How a block's cell lies against the character's.
enum class Relation { left, sameLeft, right, sameRight, above, sameAbove, below, sameBelow, sameRow, sameColumn };

}  // namespace wz
