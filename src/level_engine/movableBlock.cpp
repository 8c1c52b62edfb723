#include "level_engine/movableBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/common.h"
#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "level_engine/animalNotices.h"
#include "level_engine/blockRoles.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Speeds are content units a second, downward positive.
constexpr float kGrabbableRise = -50;
constexpr float kGrabbableFall = 100;
constexpr float kGrabbableSink = 50;  // while it floats
constexpr float kFallingSpeed = 100;
constexpr float kSlowDragOverHole = 100;

// A fresh, slow drag may last this many ticks over a hole, which is what gets a block off the rim. Tapping it across
// does not work: a touch that follows the one before too soon is let go at once.
constexpr int kDragTicksOverHole = 10;
constexpr int kTicksBetweenTouches = 12;

constexpr int kTicksToRest = 6;
constexpr float kOverhangKept = 15;  // content units
constexpr float kTiltedBeyondDeg = 5;
constexpr float kQuarterTurnDeg = 90;
constexpr Ms kStraightenTime = 250ms;
constexpr Ms kUnblockAfterReset = 100ms;

// A block not held, with its centre over a hole and nothing under its centre, is slid on toward the hole's middle, at
// most this fast (content units a second), which is faster than the cap on speed over a hole.
constexpr float kRimSlideSpeed = 480;
constexpr float kRimSlidePerUnit = kTicksPerSecond;  // near the middle, it arrives there in a tick
constexpr float kMiddleWithin = 0.5f;
constexpr float kHeldBackBelow = 0.25f;  // of the way that the slide asks of it in a tick
constexpr float kWeighsFrom = 0.5f;      // gravity scale: lighter, it floats with the fume
constexpr float kBorneWithin = 15;       // content units beyond its outline

// How far, in content units, a block has to hang out of its cell to be lifted by a drag.
struct OverhangBand {
  float from;
  float to;
};

OverhangBand overhangBand(BlockName name) {
  switch (name) {
    case BlockName::character:
      return {50, 84};
    case BlockName::gear:
      return {60, 84};
    case BlockName::chest:
      return {10, 84};
    case BlockName::mirror:
      return {10, 105};
    default:
      return {25, 70};
  }
}

}  // namespace

MovableBlock::MovableBlock(Spawn spawn, const CreateBlockArgs& args)
    : MovableBlock(spawn, args.game, nameOfKind(args.cellInfo.bl), args.cell) {}

MovableBlock::MovableBlock(Spawn spawn, GameContext& game, BlockName name, const Cell& startCell)
    : Block(spawn, game, name, startCell) {
  isDynamic = true;
  hearsCollisions = true;
  DragState& drag = dragState(*this);
  drag.touchBeganCondition = [this] { return touchBeganCondition(); };
  drag.touchBegan = [this](Vec2 position) { touchBegan(position); };
  drag.touchEnd = [this] { touchEnd(); };
  onTouch([this](const TouchEvent& event) {
    return onTouchDrag(event, {.axis = Axis::x, .keepTransitions = true, .dampingRatio = dragDampingRatio});
  });
  setTouchEnabled(false);
}

void MovableBlock::initMovableBlock() { dragState(*this).touchJointMaxForce = touchJointMaxForceCustom; }

void MovableBlock::placeAtStart() {
  initMovableBlock();
  if (body() && !customBodyActive) body()->setActive(false);
  Block::placeAtStart();
}

void MovableBlock::enterMatrix() {
  if (body() && !customBodyActive) body()->setActive(true);
  Block::enterMatrix();
}

void MovableBlock::resetMotion() {
  forgetHits();
  if (body()) {
    holdUpright(false);
    loseGrip(false);
  }
  touchFrame_ = prevTouchFrame_ = 0;
  slideIsAudible_ = false;
  lastMove = {};
  setRotation(initRot);
  setScale(normalScale);
  setMoving(false);
  initMovableBlock();
  if (body()) body()->setGravityScale(defGravityScale);
}

void MovableBlock::onFrameCountWrapped() {
  touchFrame_ -= resetFrameCount;
  prevTouchFrame_ -= resetFrameCount;
}

// ---- Touch

bool MovableBlock::touchBeganCondition() const {
  const CommonLevel& level = commonLevel();
  const float vy = velocity().y;
  if (gravityScale() > 0) {
    if (vy > kGrabbableRise && vy < kGrabbableFall) return true;
    const CellBlocks below = level.getNeighbour(*this, Side::bottom);
    return myName != BlockName::potion && !below.goThrough(*this) && !below.has(BlockName::bridge);
  }
  if (vy <= kGrabbableRise || vy >= kGrabbableSink) return false;
  return !level.getNeighbour(*this, Side::top).goThrough(*this) ||
         level.getBlockTypeAt(cell).bridgeOrClosedHatchInCell();
}

void MovableBlock::touchBegan(Vec2) { touchBeganGeneric(); }

void MovableBlock::touchBeganGeneric() {
  if (game().common().settings.getTestMode()) commonLevel().lastTouchedObj = this;
  if (!isCharacter()) {
    LevelCharacter& character = game().charGr();
    character.objToFollow = this;
    if (!character.animating()) character.beInMood(Mood::randomTouch, {.obj = this});
  }
  notifyAnimalsOfTouch(*this);
  prevTouchFrame_ = touchFrame_;
  touchFrame_ = frameCount;
  // The drag sets its rotation free or fixes it as it likes, and the finger pulls it with its grip.
  heldUpright_ = false;
  if (body()) loseGrip(false);
  dragState(*this).touchOffsetY = overhangLift();
}

float MovableBlock::overhangLift() const {
  const CommonLevel& level = commonLevel();
  const bool falls = gravityScale() > 0;
  const Bounds own = level.contentBounds(*this);
  const Bounds ownCell = Bounds::around(level.cellToXY(cell), {kCellSize, kCellSize});
  const float overhang = falls ? own.yMax - ownCell.yMax : ownCell.yMin - own.yMin;
  const OverhangBand band = overhangBand(myName);
  if (overhang <= band.from || overhang >= band.to) return 0;

  const Cell beyond = neighbourOf(cell, falls ? Side::bottom : Side::top);
  if (!level.findMovableBlock({.levelNum = levelNum(), .region = {beyond.row, beyond.column}})) return 0;
  const float lift = std::max(overhang - kOverhangKept, 0.f);
  return falls ? -lift : lift;
}

// ---- Cells and holes

void MovableBlock::cellChanged() {
  const CommonLevel& level = commonLevel();
  if (level.table(levelNum()).isRunner) return;
  checkAnimalsNearby(*this);
  if (gravityScale() <= 0) return;
  for (Block* block : level.getBlockTypeAt(cell)) {
    if (block->myName != BlockName::potion) continue;
    if (auto& potion = static_cast<PotionBlock&>(*block); potion.isLooseAndFree()) return potion.startFly(*this);
  }
}

void MovableBlock::checkHole() {
  if (!body() || !body()->isActive()) return;
  const CommonLevel& level = commonLevel();
  const Side fallingSide = gravityScale() < 0 ? Side::top : Side::bottom;
  if (isFocus()) return checkHoleWhileDragged(fallingSide);

  // A block that slides off a rim is straightened at once, before it can wedge; the character is not shaken then.
  const bool slides = slideOffRim(fallingSide);
  // The character is shaken only once the slide has not moved it for a while, or has given up on it.
  if (slides) {
    ++slide_.ticks;
  } else {
    slide_ = {};
  }
  const bool stuck = slide_.gaveUp || (slide_.ticks > kTicksToRest && ticksInPlace_ >= kTicksToRest);
  if (slides ? !isCharacter() || stuck : !isMoving) {
    if (eligibleForUnblock() && level.timeSinceReset() > kUnblockAfterReset &&
        level.isHoleBeside(*this, fallingSide, HolePurpose::unblock)) {
      tryToUnblock();
    }
  }
  if (!isMoving) return;

  const bool overHole = level.isHoleBeside(*this, fallingSide, HolePurpose::isFalling);
  const Vec2 speed = velocity();
  if (overHole && !slides && std::abs(speed.x) > maxXVelocityOverHole) {
    body()->setLinearVelocity({std::copysign(maxXVelocityOverHole, speed.x), speed.y});
  }
  if (isCharacter()) game().charGr().isFallingFunc(overHole && speed.y > kFallingSpeed);
}

void MovableBlock::checkHoleWhileDragged(Side fallingSide) {
  const CommonLevel& level = commonLevel();
  if (!level.isHoleBeside(*this, fallingSide, HolePurpose::stopTouch)) return;
  if (fallingSide == Side::top && level.getBlockTypeAt(cell).bridgeOrClosedHatchInCell()) return;
  const bool mayLinger = std::abs(velocity().x) <= kSlowDragOverHole &&
                         frameCount - touchFrame_ <= kDragTicksOverHole &&
                         touchFrame_ - prevTouchFrame_ >= kTicksBetweenTouches;
  if (mayLinger) return;

  forceStopTouch(*this, {.callTouchEnd = true});
  if (centresItself()) {
    centerToCell();
    body()->setLinearVelocity({});
  }
}

bool MovableBlock::isTall() const { return myName == BlockName::harp || myName == BlockName::potion; }

// With its centre past the edge of what carries it, a block would often stay there: a tilted body balances on the
// corner, friction holds one whose rotation is fixed, a round one at rest has nothing to roll it on, and a body that
// slept keeps sleeping. Whatever its kind and its support, it is slid on over the hole, into which it then falls, and
// the character is not shaken meanwhile. A block that centres itself over gaps is steered there by its own centring
// instead, even while it still creeps (its speed over a hole is held down, so it might never come to rest), until it
// gives that up.
bool MovableBlock::slideOffRim(Side fallingSide) {
  const CommonLevel& level = commonLevel();
  // A moving rack, say, may still reach under its centre from a cell of its own.
  const bool overRim = std::abs(gravityScale()) >= kWeighsFrom && !(isCharacter() && game().charGr().onLift) &&
                       level.isHoleBeside(*this, fallingSide, HolePurpose::unblock) && !isBorneAtItsCentre();
  loseGrip(overRim && !centresItself());
  if (!overRim) {
    holdUpright(false);
    return false;
  }
  const Vec2 speed = velocity();
  const bool falls = (fallingSide == Side::bottom ? speed.y : -speed.y) > kFallingSpeed;
  const float toMiddle = level.cellToXY(cell).x - x();
  const bool inMiddle = std::abs(toMiddle) < kMiddleWithin;
  if (centresItself()) {
    if (!falls && !inMiddle) tryToUnblock();
    return false;
  }
  body()->wake();
  // Two that slide toward each other over one narrow hole, each from its own rim, would push each other for ever. Held
  // back so for a while, it stops pushing and is no longer held upright, so that the two tip and roll in as they will.
  const float asked = std::min(std::abs(toMiddle), kRimSlideSpeed / kTicksPerSecond);
  const bool heldBack = slide_.from && std::abs(x() - *slide_.from) < asked * kHeldBackBelow;
  slide_.from = x();
  slide_.ticksHeldBack = heldBack ? slide_.ticksHeldBack + 1 : 0;
  slide_.gaveUp = slide_.gaveUp || slide_.ticksHeldBack > kTicksToRest;
  // In the middle and still held up, it rests on the very edge of a slot no wider than itself: let it tip off that.
  holdUpright((!inMiddle && !slide_.gaveUp) || falls);
  // Once it falls it goes its own way, as the chapter rules that steer some falls expect.
  if (falls || inMiddle) return false;
  if (!slide_.gaveUp) {
    body()->setLinearVelocity({std::clamp(toMiddle * kRimSlidePerUnit, -kRimSlideSpeed, kRimSlideSpeed), speed.y});
  }
  return true;
}

bool MovableBlock::isBorneAtItsCentre() const {
  const Bounds own = commonLevel().contentBounds(*this);
  const Vec2 from = position();
  const Vec2 to{from.x, gravityScale() < 0 ? own.yMin - kBorneWithin : own.yMax + kBorneWithin};
  return std::ranges::any_of(runtime().physics().rayCast(from, to), [this](const RayHit& hit) {
    const Body* other = hit.object->body();
    return hit.object != this && other && !other->isSensor();
  });
}

// Friction alone can hold a block on a corner, or wedged between a corner and the side of a slot no wider than itself.
void MovableBlock::loseGrip(bool lose) {
  if (lose == gripBefore_.has_value()) return;
  if (lose) {
    gripBefore_ = body()->friction();
    body()->setFriction(0);
  } else {
    body()->setFriction(*std::exchange(gripBefore_, std::nullopt));
  }
}

// Tipping over the corner as it slides off would wedge a block, askew, between the sides of a narrow pit. Set upright
// once it is nearly so, it keeps its rotation until it is over a hole no more. The gear rolls, and the character rights
// itself.
void MovableBlock::holdUpright(bool hold) {
  if (!hold) {
    if (std::exchange(heldUpright_, false)) body()->setFixedRotation(false);
    return;
  }
  if (heldUpright_ || myName == BlockName::gear || isCharacter()) return;
  const float upright = closestRot(rotation(), isTall() ? 2 * kQuarterTurnDeg : kQuarterTurnDeg);
  if (std::abs(rotation() - upright) > kTiltedBeyondDeg) return;
  // Held askew, it would stay wedged where it is.
  setRotation(upright);
  heldUpright_ = true;
  body()->setFixedRotation(true);
}

bool MovableBlock::eligibleForUnblock() {
  if (centresItself()) return true;
  if (myName == BlockName::gear) return false;
  const float beyondQuarterTurn = rotation() - kQuarterTurnDeg * std::floor(rotation() / kQuarterTurnDeg);
  return beyondQuarterTurn > kTiltedBeyondDeg && !transActive(*this, rotTransIndex);
}

void MovableBlock::tryToUnblock() {
  if (centresItself()) {
    if (!transActive(*this, moveXTransIndex)) centerToCell();
    return;
  }
  rotateObj({.obj = *this,
             .v1 = closestRot(rotation(), isTall() ? 2 * kQuarterTurnDeg : kQuarterTurnDeg),
             .dur = kStraightenTime});
}

// ---- Motion

void MovableBlock::trackMotion() {
  const Vec2 rounded{std::round(x()), std::round(y())};
  const bool moved = roundedPosition_ && *roundedPosition_ != rounded;
  roundedPosition_ = rounded;
  ticksInPlace_ = moved ? 1 : std::min(ticksInPlace_ + 1, kTicksToRest);
  if (!isMoving && moved) setMoving(true);
  if (isMoving && !isFocus() && ticksInPlace_ == kTicksToRest) setMoving(false);
}

void MovableBlock::setMoving(bool moving) {
  isMoving = moving;
  if (body()) body()->setBullet(moving);
  if (moving) return func_startMoving();
  roundedPosition_.reset();
  ticksInPlace_ = 0;
  func_stoppedMoving();
}

}  // namespace wz
