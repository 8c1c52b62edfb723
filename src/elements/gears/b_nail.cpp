/*
 * Builds an axle and keeps its motor's speed, which a gear reads for its own joint when it is
 * seated. reserve closes the cell when a gear sets out, myGear is filled in when it arrives, and
 * reset undoes both and restores the first direction.
 */
#include "elements/gears/b_nail.h"

#include <cmath>

#include "elements/cellBody.h"
#include "elements/gears/b_gear.h"
#include "elements/gears/b_gearSprite.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/loops.h"

namespace wz {
namespace {

constexpr float kMotorSpeed = 70;  // degrees a second
constexpr float kPulseScale = 1.6f;
constexpr Ms kPulseTime = 160ms;  // each way

}  // namespace

Nail::Nail(Spawn spawn, const CreateBlockArgs& args) : Block(spawn, args), controlled(args.cellInfo.controlled) {
  isDynamic = true;
  const std::optional<int> motorDir = args.cellInfo.motorDir;
  b_gearSprite.createSingleObj(*this, "nail_back");
  center_ = b_gearSprite.createSingleObj(*this, motorDir ? "block_center" : "block_center_static");
  setCellBody(*this, filterNails);
  if (!motorDir) return;

  if (std::abs(*motorDir) != 1) mOut(*this, "Error in b_nail: motorDir is wrong. LevelNum={}", levelNum());
  initMotorSpeed_ = motorDir == -1 ? -kMotorSpeed : kMotorSpeed;
  runMotor(*initMotorSpeed_);
}

// The centre only shows which way the motor runs, so it needs no body.
void Nail::runMotor(float speed) {
  motorSpeed_ = speed;
  // At 70 degrees a second a turn takes 5143 ms. The speed is a divisor, so it must not be 0.
  const Ms turnTime(std::lround(1000 * 360 / std::abs(speed)));
  rotateInfinitely({.obj = center_, .dur = turnTime, .dir = speed > 0 ? TurnDir::incr : TurnDir::decr});
}

void Nail::reserve() {
  isTaken = true;
  // The arriving gear is already a sensor, so the cell turning solid does not push it away.
  setCellBody(*this, filterWithAll);
}

void Nail::changeDir() {
  if (!motorSpeed_) return;
  // The speed changes even while a gear is gliding in, and that gear then starts with the new one.
  runMotor(-*motorSpeed_);
  if (myGear) return myGear->pivotN.setMotorSpeed(*motorSpeed_);
  scaleLoop({.obj = center_,
             .v1 = kPulseScale,
             .v2 = 1,
             .dur = kPulseTime,
             .ease = Ease::outQuad,
             .times = 2,
             .startValue = 1});
}

void Nail::reset() {
  setCellBody(*this, filterNails);
  myGear = {};
  isTaken = false;
  if (!initMotorSpeed_) return;
  cancelAllTrans(center_);
  // The pulse may have been cut off halfway.
  center_->setScale(1);
  runMotor(*initMotorSpeed_);
}

}  // namespace wz
