/*
 * Makes the character a movable block with its own values and its own way of getting unstuck. The
 * constructor puts it on the start cell of the active level, and `enterPlay` then registers it in
 * the game context, from where other code reaches it through `charGr()`. After that
 * `MovableBlock::checkHole` asks `eligibleForUnblock` and, on a yes, calls `tryToUnblock`.
 */
#include "level_engine/levelCharacter.h"

#include "foundation/common/loops.h"
#include "level_engine/gameContext.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kDragDampingRatio = 2;
constexpr CollisionProps kCollisionProps{.minIntervalForHitY = 600ms,
                                         .minVelocityHitX = 600,
                                         .minVelocityHitY = 400,
                                         .maxVelForSmallHit = 1300,
                                         .minDistForSlide = 3};

constexpr float kFloatsUpToGravity = 0.5f;
constexpr Ms kSettleAfterFlight = 80ms;
constexpr float kShakeReach = 15;  // content units
constexpr Ms kShakeTime = 50ms;
constexpr int kShakes = 5;

}  // namespace

LevelCharacter::LevelCharacter(Spawn spawn, GameContext& game)
    : MovableBlock(spawn, game, BlockName::character,
                   game.commonLevel().getCharInitCell(game.commonLevel().activeLevelNum)) {
  coreSize = kCoreSize;
  offsetInCell = {0, kOffsetYInCell};
  dragDampingRatio = kDragDampingRatio;
  collisionProps = kCollisionProps;
  positionAtStart = commonLevel().cellToXY(cell) + offsetInCell;
  setPosition(positionAtStart);
}

void LevelCharacter::enterPlay() {
  game().charGr_ = this;
  initMovableBlock();
  addListeners();
  setTouchEnabled(!commonLevel().inLastLevel());
}

bool LevelCharacter::eligibleForUnblock() {
  if (gravityScale() <= kFloatsUpToGravity || (endFlyTime && runtime().now() - *endFlyTime <= kSettleAfterFlight))
    return false;
  // A move still running blocks the next shake, which would take its middle from a displaced
  // position and let the character drift.
  return !transActive(*this, moveXTransIndex) && !transActive(*this, moveYTransIndex);
}

// It wriggles free, sideways and upright by turns.
void LevelCharacter::tryToUnblock() {
  if (velocity().y < 0) return;
  switchToRound();
  // `lastShake_` starts as y, so the first shake runs along x: from x = 500 it swings between 485
  // and 515. The next one runs along y.
  lastShake_ = lastShake_ == Axis::x ? Axis::y : Axis::x;
  const float middle = lastShake_ == Axis::x ? x() : y();
  const auto shake = lastShake_ == Axis::x ? moveXLoop : moveYLoop;
  shake({.obj = *this, .v1 = middle - kShakeReach, .v2 = middle + kShakeReach, .dur = kShakeTime, .times = kShakes});
}

}  // namespace wz
