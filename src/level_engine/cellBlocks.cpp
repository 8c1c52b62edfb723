/*
 * Decides what a cell's contents mean to one particular block, the asker: whether they stop it,
 * and whether they do so as a wall. The wall tests build on the active body test and add that the
 * body must be static. A border lists no blocks, so the wall tests answer for it before they scan.
 */
#include "level_engine/cellBlocks.h"

#include <algorithm>

#include "level_engine/levelCharacter.h"
#include "runtime/physics/body.h"

namespace wz {
namespace {

bool holdsKey(const Block& asker) { return asker.isCharacter() && static_cast<const LevelCharacter&>(asker).hasKey; }

bool isSolidNow(const Block& block, const Block& asker) {
  // A gate is never a wall to a character, key or not, although it may still stop one.
  if (block.myName == BlockName::gate && asker.isCharacter()) return false;
  // `blockHasActiveBody` answers false without a body, so `body()` is not null where it is
  // dereferenced here.
  return blockHasActiveBody(block, asker) && block.body()->isStatic();
}

}  // namespace

bool blockHasActiveBody(const Block& block, const Block& asker) {
  const Body* body = block.body();
  if (!body) return false;
  // Until its bars are up, the gate still bears the character that has its key.
  if (block.myName == BlockName::gate) return !holdsKey(asker) || !asker.body() || body->mayMeet(*asker.body());
  // To a gear a nail counts only once taken; to other askers it counts even if its body is
  // inactive or a sensor.
  if (block.myName == BlockName::nail) return asker.myName != BlockName::gear || block.isTaken;
  return body->isActive() && !body->isSensor();
}

CellBlocks CellBlocks::border() {
  CellBlocks wall({});
  wall.isBorder_ = true;
  return wall;
}

Block* CellBlocks::find(BlockName name) const {
  const auto found = std::ranges::find(blocks_, name, &Block::myName);
  return found == blocks_.end() ? nullptr : *found;
}

bool CellBlocks::bridgeOrClosedHatchInCell() const {
  return std::ranges::any_of(
      blocks_, [](const Block* block) { return block->myName == BlockName::bridge || block->isClosedHatch(); });
}

bool CellBlocks::activeBodyExists(const Block& asker, BlockNames excludeNames) const {
  return std::ranges::any_of(blocks_, [&](const Block* block) {
    return !excludeNames.contains(block->myName) && blockHasActiveBody(*block, asker);
  });
}

bool CellBlocks::stillSolidNow(const Block& asker) const {
  return isBorder_ || std::ranges::any_of(blocks_, [&](const Block* block) { return isSolidNow(*block, asker); });
}

bool CellBlocks::stillSolidPermanent(const Block& asker) const {
  constexpr BlockNames kPassing{BlockName::ghost, BlockName::crocTop};
  return isBorder_ || std::ranges::any_of(blocks_, [&](const Block* block) {
           return !kPassing.contains(block->myName) && isSolidNow(*block, asker);
         });
}

}  // namespace wz
