#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "level_engine/region.h"

namespace wz {

class Block;

// Which blocks of one level lie in which cell. It has a puzzle's size for runner levels too. A block is listed at most
// once, and leaves the matrix when it is removed from the display tree.
class CellMatrix {
 public:
  using Blocks = std::vector<Block*>;

  int levelNum = 0;       // 0 while it holds no level
  Blocks inactiveBlocks;  // out of play, in the order they left

  // In the order they came; none for air. The cell must lie in the grid.
  const Blocks& at(int row, int column) const { return cells_[row - 1][column - 1]; }

  // Each goes by the block's own `cell`. `add` answers false when that lies outside the grid.
  bool add(Block& block);
  void remove(const Block& block);
  // Wherever it is listed, the inactive blocks included.
  void forget(const Block& block);
  void clear();

  // The first block of the region, in reading order, for which `matches` answers true; null when there is none.
  template <class Predicate>
  Block* findIf(const Region& region, Predicate matches) const {
    for (int row = std::max(region.rows.first, 1); row <= std::min(region.rows.last, kMaxRows); ++row) {
      const int lastColumn = std::min(region.columns.last, kMaxColumns);
      for (int column = std::max(region.columns.first, 1); column <= lastColumn; ++column) {
        for (Block* block : at(row, column)) {
          if (matches(*block)) return block;
        }
      }
    }
    return nullptr;
  }

 private:
  std::array<std::array<Blocks, kMaxColumns>, kMaxRows> cells_;
};

}  // namespace wz
