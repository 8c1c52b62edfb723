#include "playtest/rimWatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/movableBlock.h"
#include "levels/cell.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kStillWithin = 0.5f;  // content units from one tick to the next
constexpr float kWeighsFrom = 0.5f;   // gravity scale: lighter, it floats on a fume and may rest anywhere
constexpr float kCellMargin = 10;     // content units kept off a cell's sides, where its neighbours' masonry begins
constexpr int kRaysAcross = 5;        // down through the cell below, across the block's width

// Nothing solid stands in the part of the cell below that the block would fall through. A body that the cell does
// not list may still reach into it, such as the character beside the hole, and then the block is wedged over a gap
// narrower than itself rather than hanging over a drop.
bool hasRoomToFall(const CommonLevel& level, const Block& block, const Cell& below, Side falling) {
  const Bounds own = level.contentBounds(block);
  const Vec2 middle = level.cellToXY(below);
  const float left = std::max(own.xMin, middle.x - kCellSize / 2 + kCellMargin);
  const float right = std::min(own.xMax, middle.x + kCellSize / 2 - kCellMargin);
  // From its centre, since a tilted block's bounds reach into what it lies on, and a ray that starts inside a body
  // does not see it.
  const float fromY = block.position().y;
  const float toY = middle.y + (falling == Side::top ? -1.f : 1.f) * (kCellSize / 2 - kCellMargin);
  for (int i = 0; i < kRaysAcross && left < right; ++i) {
    const float x = left + (right - left) * static_cast<float>(i) / (kRaysAcross - 1);
    for (const RayHit& hit : block.runtime().physics().rayCast({x, fromY}, {x, toY})) {
      const Body* other = hit.object->body();
      if (hit.object != &block && other && !other->isSensor()) return false;
    }
  }
  return true;
}

// Its centre lies over a cell through which it would fall, and nothing holds it there on purpose.
bool overHole(const CommonLevel& level, const Block& block) {
  const Body* body = block.body();
  if (!body || !body->isActive() || block.isFocus() || block.inactive || block.escapedForever) return false;
  if (std::abs(block.gravityScale()) < kWeighsFrom) return false;
  // A gear on its axle, and the character on the lift, are carried where they are.
  if (block.isTaken || (block.isCharacter() && static_cast<const LevelCharacter&>(block).onLift)) return false;
  // A piece that the finger drags against it, into the side of the hole, holds it there too.
  if (std::ranges::any_of(body->touching(), [](const DisplayObject* other) {
        const auto* pusher = dynamic_cast<const Block*>(other);
        return pusher && pusher->isFocus();
      })) {
    return false;
  }
  const std::optional<Cell> centre = level.XYToCell(block.position());
  if (!centre) return false;
  if (level.getBlockTypeAt(*centre).bridgeOrClosedHatchInCell()) return false;
  // What the level calls passable may still bear it for a while: a gate that opens for the key, a piece that falls.
  const Side falling = block.gravityScale() < 0 ? Side::top : Side::bottom;
  const Cell below = neighbourOf(*centre, falling);
  const CellBlocks beyond = level.getBlockTypeAt(below);
  const bool cellIsEmpty = !beyond.isBorder() && std::ranges::none_of(beyond, [&](const Block* other) {
    const Body* support = other->body();
    return other != &block && support && support->isActive() && !support->isSensor();
  });
  return cellIsEmpty && hasRoomToFall(level, block, below, falling) &&
         !static_cast<const MovableBlock&>(block).isBorneAtItsCentre();
}

}  // namespace

std::optional<std::string> RimWatch::look(GameContext& game, Ms now) {
  const CommonLevel& level = game.commonLevel();
  std::map<const Block*, Still> seen;
  std::optional<std::string> found;
  for (int levelNum : {level.activeLevelNum, level.activeLevelNum + 1}) {
    // The final chamber's floor is its bottom row, and the game keeps no watch over holes there.
    if (!level.getMatrixFromLevel(levelNum) || levelNum == level.numLevels()) continue;
    for (const Block* block : level.getMovableBlocks({.levelNum = levelNum, .excludeAuto = true})) {
      if (!overHole(level, *block)) continue;
      // Its velocity may be set every tick and still come to nothing: what counts is that it does not move.
      const auto before = overHole_.find(block);
      const bool still = before != overHole_.end() && (block->position() - before->second.at).length() < kStillWithin;
      const Ms since = still ? before->second.since : now;
      seen[block] = {block->position(), since};
      if (now - since > kLongestHang && !found && !reported_[block]) {
        reported_[block] = true;
        const std::optional<Cell> cell = level.XYToCell(block->position());
        found = fmt::format("the {} has lain still for {} ms with its centre over a hole, at {},{} of level {}",
                            toString(block->myName), (now - since).count(), cell->row, cell->column, cell->levelNum);
      }
    }
  }
  // A block that has left the hole's rim may hang again later.
  for (auto it = reported_.begin(); it != reported_.end();)
    it = seen.contains(it->first) ? std::next(it) : reported_.erase(it);
  overHole_ = std::move(seen);
  return found;
}

}  // namespace wz
