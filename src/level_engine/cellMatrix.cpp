/*
 * Keeps a list of blocks for each cell, with rows and columns counted from 1 but stored from 0.
 */
#include "level_engine/cellMatrix.h"

#include "level_engine/block.h"

namespace wz {

bool CellMatrix::add(Block& block) {
  if (!Region{}.contains(block.cell)) return false;
  cells_[block.cell.row - 1][block.cell.column - 1].push_back(&block);
  return true;
}

void CellMatrix::remove(const Block& block) {
  if (Region{}.contains(block.cell)) std::erase(cells_[block.cell.row - 1][block.cell.column - 1], &block);
}

// Scans each cell rather than going by the block's `cell`, so it also finds a block whose cell has
// changed since it was added.
void CellMatrix::forget(const Block& block) {
  for (auto& row : cells_) {
    for (Blocks& blocks : row) std::erase(blocks, &block);
  }
  std::erase(inactiveBlocks, &block);
}

void CellMatrix::clear() {
  for (auto& row : cells_) {
    for (Blocks& blocks : row) blocks.clear();
  }
  inactiveBlocks.clear();
  levelNum = 0;
}

}  // namespace wz
