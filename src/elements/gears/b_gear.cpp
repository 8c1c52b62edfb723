#include "elements/gears/b_gear.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "elements/gears/b_gearSprite.h"
#include "elements/gears/b_nail.h"
#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr float kCoreSize = 211.5f;
constexpr float kRestingDepth = 5;  // below its cell's centre
constexpr float kOutlineScale = 1.05f;
constexpr float kAngularDamping = 10;

// Loose, it fits a tunnel; seated, its teeth reach its neighbours'.
constexpr float kLooseScale = 0.95f;
constexpr float kSeatedScale = 1.01f;
constexpr Ms kGrowTime = 40ms;
constexpr Ms kGlideTime = 200ms;
constexpr float kMaxMotorTorque = 10;  // newton metres

constexpr float kRollDegPerUnit = 0.5f;
constexpr float kMaxRollDeg = 7;  // a tick

// A dragged gear that the finger pulls this hard, and that moves no further than this in a tick, is held fast.
constexpr float kHardPull = 6;           // newtons, half the drag's greatest
constexpr float kHeldFastWithin = 0.5f;  // content units
constexpr int kTicksToTurnFree = 3;

}  // namespace

BodyData Gear::physicsData() {
  return {.shapes = {{{{-65, 73}, {-86, 44}, {-97, 15}, {43, -89}, {70, -68}, {90, -37}, {24, 95}, {-27, 95}}},
                     {{{89, 41}, {62, 76}, {24, 95}, {90, -37}, {99, 4}}},
                     {{{-1, -98}, {43, -89}, {-97, 15}, {-95, -23}, {-80, -57}, {-50, -85}}}}};
}

Gear::Gear(Spawn spawn, const CreateBlockArgs& args)
    : MovableBlock(spawn, args), picture_(b_gearSprite.createSingleObj(wheel_, "gear")) {
  picture_.setScale(kLooseScale);
  isRoundShaped = true;
  coreSize = kCoreSize;
  offsetInCell.y = kRestingDepth;
  collisionProps = {.minIntervalForHitY = 500ms, .minVelocityHitX = 500};
  addPhBody({.obj = *this,
             .bodyData = physicsData(),
             .scale = kOutlineScale,
             .filter = filterGears,
             .density = 1,
             .friction = kDefaultFriction,
             .bounce = 0,
             .angDamp = kAngularDamping,
             .fixRot = false,
             .fixRotTouched = false});
  body()->setSleepingAllowed(false);
  loadSounds(*this, gearSoundsDir,
             {{"collisionHigh", "gear_hit_high.mp3"},
              {"collisionLow", "gear_hit_low.mp3"},
              {"fallOnCharacter", "gear_hit_low.mp3"},
              {"slide1", "gear_slide.mp3"},
              {"gear_in_place"}},
             {.loadSoundsOnly = true});
}

// ---- Loose: it slides without turning, and may turn only when let go or at rest

void Gear::func_enterFrameFunctions() {
  if (isFocus()) {
    // It slides without turning, even when it was grabbed still moving. Held fast while the finger pulls on, it may
    // turn: so a tooth that has caught in a joint of the floor comes out.
    const float moved = x() - prevPosition.value_or(position()).x;
    const bool pulledHard = std::abs(dragState(*this).tempJoint.reactionForce().x) > kHardPull;
    ticksHeldFast_ = pulledHard && std::abs(moved) < kHeldFastWithin ? ticksHeldFast_ + 1 : 0;
    body()->setFixedRotation(ticksHeldFast_ < kTicksToTurnFree);
    wheel_.setRotation(wheel_.rotation() + std::clamp(moved * kRollDegPerUnit, -kMaxRollDeg, kMaxRollDeg));
  } else {
    ticksHeldFast_ = 0;
  }
  onSlideGeneric();
}

void Gear::touchEnd() { body()->setFixedRotation(false); }

void Gear::func_startMoving() {
  if (!isTaken) body()->setFixedRotation(true);
}

void Gear::func_stoppedMoving() {
  if (!isTaken) body()->setFixedRotation(false);
}

void Gear::func_cellChanged(const CellChange&) { game().gearTrains().checkAttachToNail(*this); }

// ---- On an axle

void Gear::attachToNail(Nail& nail, Callback seated) {
  setTouchEnabled(false);
  forceStopTouch(*this);
  body()->setFixedRotation(false);
  body()->setAngularVelocity(0);
  body()->setSensor(true);
  isTaken = true;
  nail.reserve();
  playSound(*this, "gear_in_place");
  scaleObj({.obj = picture_, .sc = kSeatedScale, .dur = kGrowTime});
  const auto arrive = [this, &nail, seated = std::move(seated)] {
    seatOn(nail);
    seated();
  };
  moveXY({.obj = *this, .x = nail.x(), .y = nail.y(), .dur = kGlideTime, .func = arrive});
}

void Gear::seatOn(Nail& nail) {
  // The body takes over the picture's turn, so that its rotation says where the teeth are.
  setRotation(rotation() + neutralizeRotation(wheel_.rotation()));
  wheel_.setRotation(0);
  skipInterpolation();
  wheel_.skipInterpolation();

  myNail = nail;
  nail.myGear = this;
  pivotN = PivotJoint::create(nail, *this, nail.position());
  if (const std::optional<float> speed = nail.motorSpeed()) pivotN.startMotor(*speed, kMaxMotorTorque);
}

void Gear::reset() {
  cancelAllTrans(*this);
  cancelAllTrans(picture_);
  wheel_.setRotation(0);
  picture_.setScale(kLooseScale);
  body()->setFixedRotation(false);
  body()->setSensor(false);
  pivotN.remove();
  myNail = {};
  isTaken = false;
}

}  // namespace wz
