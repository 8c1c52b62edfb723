#pragma once

#include <span>

#include "level_engine/blockName.h"

namespace wz {

class Block;

// What a cell holds. It looks into the matrix's own list: ask and let go, before any block changes cell.
class CellBlocks {
 public:
  explicit CellBlocks(std::span<Block* const> blocks) : blocks_(blocks) {}
  // What lies outside a level: a wall without blocks.
  static CellBlocks border();

  bool isBorder() const { return isBorder_; }
  bool isAir() const { return !isBorder_ && blocks_.empty(); }

  auto begin() const { return blocks_.begin(); }
  auto end() const { return blocks_.end(); }

  // Each answers null when there is none. Of blocks that never moved, the one drawn furthest back comes first.
  Block* first() const { return blocks_.empty() ? nullptr : blocks_.front(); }
  Block* find(BlockName name) const;
  bool has(BlockName name) const { return find(name) != nullptr; }
  bool bridgeOrClosedHatchInCell() const;

  // Whether some block here stops the asker. A border has no body.
  bool activeBodyExists(const Block& asker, BlockNames excludeNames = {}) const;
  // Whether the asker could pass into the cell.
  bool goThrough(const Block& asker) const { return !isBorder_ && !activeBodyExists(asker); }
  // Whether it is a wall to the asker just now, or for good: ghosts and crocodiles can be got out of the way.
  bool stillSolidNow(const Block& asker) const;
  bool stillSolidPermanent(const Block& asker) const;

 private:
  std::span<Block* const> blocks_;
  bool isBorder_ = false;
};

// Whether the block stops the asker. A gate yields only to the character with the key, a free axle only to a gear.
bool blockHasActiveBody(const Block& block, const Block& asker);

}  // namespace wz
