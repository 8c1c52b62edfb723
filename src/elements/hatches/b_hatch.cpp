/*
 * Runs a trapdoor leaf that turns on a pivot joint fixed to the base block in its cell. Two
 * variables describe it: state_ is what it was last told to be, and moveState_ is how far it has
 * got. changeState and reset set both through enterState, and the tick function then carries the
 * movement through by angle. Opening leaves the swing to gravity and changes solidity and sunlight
 * on the way; closing waits for the cell below the leaf to be usable, then tightens the joint. The
 * joint has to exist first, which is the task of initBlockInMatrix.
 */
#include "elements/hatches/b_hatch.h"

#include <cmath>

#include "elements/cellBody.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/drag.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Pictures and offsets are those of a hatch hinged on the right.
constexpr Vec2 kLeafSize{220, 40};
constexpr float kLeafAnchorX = 0.93f;
constexpr Vec2 kHingeInCell{92, -88};
constexpr Vec2 kBaseSize{40, 62};
constexpr Vec2 kBaseInCell{110, -87};

constexpr Bounds kRightLeaf{-190.6f, -10, 5.4f, 10};
constexpr Bounds kLeftLeaf{-10.4f, -10, 190.6f, 10};
constexpr float kDensity = 20;

// Degrees below level.
constexpr float kHighest = -8;
constexpr float kShutWithin = 20;
// The order matters: the leaf stops being solid past 30 degrees and lets the sun through past 80.
// Both must stay below the 90 at which it hangs, or they would never be reached.
constexpr float kPassableBeyond = 30;
constexpr float kSunPassesBeyond = 80;
constexpr float kHanging = 90;

constexpr int kPushPeriod = 4;  // ticks
constexpr int kMaxPushes = 2;

int awayFromHinge(const CellInfo& entry) { return entry.side == Side::left ? 1 : -1; }

// Measurements are for a hinge on the right, where away is -1 and x stays as it is. With the hinge
// on the left, away is 1 and an x of 92 becomes -92.
Vec2 mirrored(Vec2 onTheRight, int away) { return {onTheRight.x * static_cast<float>(-away), onTheRight.y}; }

void addPicture(Group& parent, std::string_view file, Vec2 size, float anchorX, int away) {
  Image& picture = parent.add<Image>(blocksDir + "hatch/" + std::string(file), size);
  picture.setAnchorX(anchorX);
  picture.setXScale(static_cast<float>(-away));
}

// In newtons, to suit each block's weight.
float pushForce(BlockName name) {
  switch (name) {
    case BlockName::mirror:
      return 2;
    case BlockName::harp:
      return 5.5f;
    case BlockName::gear:
    case BlockName::character:
      return 8;
    default:
      return 10;
  }
}

}  // namespace

// state_ is initialised from initState_, so the header must go on declaring initState_ before it.
Hatch::Hatch(Spawn spawn, const CreateBlockArgs& args)
    : Block(spawn, args), away_(awayFromHinge(args.cellInfo)), initState_(args.cellInfo.state), state_(initState_) {
  isDynamic = true;
  offsetInCell = mirrored(kHingeInCell, away_);
  addPicture(*this, "hatch.png", kLeafSize, kLeafAnchorX, away_);
  addPhBody({.obj = *this,
             .bodyShape = boxOutline(away_ > 0 ? kLeftLeaf : kRightLeaf),
             .filter = filterHatch,
             .density = kDensity,
             .friction = kDefaultFriction,
             .fixRot = false});
  body()->setSleepingAllowed(false);
  // Kept out of the simulation until initBlockInMatrix, when the base can be looked up in the
  // cell.
  body()->setActive(false);
  loadSounds(*this, args.soundsDir(),
             {{"open", "hatch_open.mp3"}, {"close1", "hatch_close1.mp3"}, {"close2", "hatch_close2.mp3"}},
             {.loadSoundsOnly = true});
}

void Hatch::initBlockInMatrix() {
  body()->setActive(true);
  Block* base = commonLevel().getBlockTypeAt(cell).find(BlockName::hatchBase);
  if (!base) return;
  // The joint comes before the reset, which sets limits on it.
  joint_ = PivotJoint::create(*this, *base, position());
  reset();
}

// An open hatch starts at its full 90 degrees but still passes through the opening steps: the
// first tick finds it beyond 30, the next beyond 80, and only then does sunlight get through.
void Hatch::reset() {
  enterState(initState_);
  setRotation(state_ == HatchState::open ? kHanging * static_cast<float>(away_) : 0);
  skipInterpolation();
  if (state_ == HatchState::closed) return hatchLockClosed();
  // At once: solid for even one step, it would be knocked shut by a piece in its cell.
  body()->setSensor(true);
}

void Hatch::changeState() {
  if (!joint_) return;
  if (state_ == HatchState::closed) {
    enterState(HatchState::open);
    playSound(*this, "open");
    return;
  }
  enterState(HatchState::closed);
  playSound(*this, runtime().random().oneIn(2) ? "close1" : "close2");
  // With nothing in the way it locks at once. Otherwise moveState_ is already closing, and
  // continueClosing decides on the coming ticks.
  if (!blockInCell()) hatchLockClosed();
}

// Clearing the count gives each closing its own two pushes. For a leaf that points right, rotation
// runs from 0 to 90, hence joint limits of -90 to 0.
void Hatch::enterState(HatchState state) {
  state_ = state;
  pushedObjTimes_ = 0;
  moveState_ = state == HatchState::open ? MoveState::opening : MoveState::closing;
  // It opens under its own weight. The joint's angle is the leaf's rotation negated.
  if (state == HatchState::open) joint_.setLimits(away_ > 0 ? JointLimits{-kHanging, 0} : JointLimits{0, kHanging});
}

// Limits without play pull the leaf up and hold it.
void Hatch::hatchLockClosed() {
  joint_.setLimits(JointLimits{});
  body()->setSensor(false);
  forSun = ForSun::opaque;
}

// ---- Every tick

void Hatch::func_enterFrameFunctions() {
  // The hinge is put back every tick, so the leaf can turn but not drift. Multiplying by the
  // direction lets one test serve both sides: a leaf pointing left at 12 degrees gives -12, which
  // is above the limit of -8, and is set back to 8.
  setPosition(positionAtStart);
  if (const auto down = static_cast<float>(away_); rotation() * down < kHighest) setRotation(kHighest * down);
  continueMoving();
}

void Hatch::continueMoving() {
  const float angle = std::abs(rotation());
  if (moveState_ == MoveState::closing) {
    continueClosing();
  } else if (moveState_ == MoveState::opening && angle > kPassableBeyond) {
    body()->setSensor(true);
    moveState_ = MoveState::waitingForSunProperty;
  } else if (moveState_ == MoveState::waitingForSunProperty && angle > kSunPassesBeyond) {
    forSun = ForSun::transparent;
    moveState_ = MoveState::none;
  }
}

// It goes on hanging for as long as it would crush a block against a wall.
void Hatch::continueClosing() {
  Block* block = blockInCell();
  if (block && block->body() && block->body()->isActive() && !block->body()->isSensor()) {
    // Returning before the lock leaves moveState_ at closing, so the same question is asked again
    // next tick.
    if (!hasRoomToLeave(*block)) return;
    pushOut(*block);
  }
  // Reached in the same tick as a push too: the leaf rises while the block is being moved out.
  // Until it is within 20 degrees of level, the whole step repeats.
  hatchLockClosed();
  if (std::abs(rotation()) < kShutWithin) moveState_ = MoveState::none;
}

Block* Hatch::blockInCell() const {
  return commonLevel().findMovableBlock(
      {.levelNum = levelNum(), .region = {cell.row, cell.column}, .excludeAuto = true});
}

bool Hatch::hasRoomToLeave(const Block& block) const {
  const Cell beside{cell.row, cell.column + away_, levelNum()};
  return Region{}.contains(beside) && !commonLevel().getBlockTypeAt(beside).activeBodyExists(block, {BlockName::hatch});
}

// Acts on every fourth tick and at most twice per closing. The touch is ended first, or the
// player's drag would work against the force.
void Hatch::pushOut(Block& block) {
  if (frameCount % kPushPeriod != 0 || pushedObjTimes_ >= kMaxPushes) return;
  ++pushedObjTimes_;
  forceStopTouch(block, {.callTouchEnd = true});
  block.body()->applyForce({pushForce(block.myName) * static_cast<float>(away_), 0});
}

// ---- The base

HatchBase::HatchBase(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args) {
  const int away = awayFromHinge(args.cellInfo);
  forSun = ForSun::transparent;
  offsetInCell = mirrored(kBaseInCell, away);
  addPicture(*this, "hatch_base.png", kBaseSize, 1, away);
  // Static, a sensor and colliding with nothing: the body is there to give the leaf's joint
  // something to hold on to.
  addPhBody({.obj = *this, .filter = filterWithNone, .isStatic = true, .isSensor = true});
}

}  // namespace wz
