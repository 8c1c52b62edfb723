// The level character from tick to tick: it rolls up to move, stands up at rest, and watches what the player drags.
#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "runtime/physics/body.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Content units a second.
constexpr float kMaxFallSpeed = 1000;
constexpr float kMaxSideSpeed = 1500;
constexpr float kSideSpeedCut = 500;

// Ticks from one check to the next.
constexpr int kSideSpeedPeriod = 5;
constexpr int kWatchPeriod = 5;
constexpr int kStandUpPeriod = 80;
constexpr int kRollUpPeriod = 100;
constexpr int kTearPeriod = 2;

constexpr float kRollDegPerUnit = 0.8f;
constexpr float kMaxRollDegPerTick = 11;
constexpr int kChecksToLoseInterest = 10;
constexpr Ms kStopGuard = 800ms;
constexpr Ms kRightingTime = 300ms;

// Under the right eye; the left is its mirror image.
constexpr Vec2 kTearSources[] = {{25, -10}, {35, -15}, {42, -4}};

}  // namespace

void Character::func_enterFrameFunctions() {
  onSlideGeneric();
  capSpeed();
  if (isFocus()) {
    const float moved = prevPosition ? x() - prevPosition->x : 0;
    bp_.setRotation(bp_.rotation() + std::clamp(moved * kRollDegPerUnit, -kMaxRollDegPerTick, kMaxRollDegPerTick));
  } else if (isMoving) {
    if (frameCount % kRollUpPeriod == 0 && !onLift) switchToRound();
  } else {
    if (frameCount % kStandUpPeriod == 0 && bodyState() == BodyState::round) stopMovingRelative();
    if (frameCount % kWatchPeriod == 0 && objToFollow) watchFollowedObj();
    if (frameCount % kTearPeriod == 0 && feeling() == Feeling::cry && runtime().random().oneIn(2)) shedTear();
  }
}

void Character::capSpeed() {
  const Vec2 speed = velocity();
  Vec2 capped{speed.x, std::min(speed.y, kMaxFallSpeed)};
  if (frameCount % kSideSpeedPeriod == 0 && std::abs(speed.x) > kMaxSideSpeed) {
    capped.x = std::copysign(std::max(kMaxSideSpeed, std::abs(speed.x) - kSideSpeedCut), speed.x);
  }
  if (capped != speed) body()->setLinearVelocity(capped);
}

void Character::watchFollowedObj() {
  if (objToFollow->isMoving || objToFollow->isFocus()) {
    unfollowTime_ = 0;
    if (!animating()) followObj({.obj = objToFollow, .withTrans = true, .onIdle = true});
  } else if (++unfollowTime_ > kChecksToLoseInterest && !animating()) {
    unfollowTime_ = 0;
    unfollowObj();
  }
}

// It spurts sideways, or now and then just drips, and swells as it falls.
void Character::shedTear() {
  Random& random = runtime().random();
  const float side = random.oneIn(2) ? -1 : 1;
  const Vec2 source = random.pick(kTearSources);
  const float spurt = random.oneIn(4) ? random.between(5, 10) : random.between(30, 80);
  const Ms dur = randRange(random, 200ms, 300ms);

  auto& drop = effects_.add<Image>(charactersDir + "drop.png");
  drop.setPosition(side * source.x, source.y);
  drop.setScale(0.4f);
  scaleObj({.obj = drop, .sc = 1.1f, .dur = dur * 3 / 5});
  moveXY(
      {.obj = drop, .transIndex = moveXTransIndex, .x = side * (source.x + spurt), .dur = dur, .ease = Ease::outQuad});
  moveXY({.obj = drop,
          .transIndex = moveYTransIndex,
          .y = source.y + random.between(50, 100),
          .dur = dur,
          .ease = Ease::inQuad,
          .func = [&drop] { drop.remove(); }});
}

// Moving by itself it slides without spinning; only letting go of it sets it rolling.
void Character::func_startMoving() { body()->setFixedRotation(true); }

void Character::func_stoppedMoving() {
  if (!isLongerAgo(stopMovingTime_, kStopGuard)) return;
  stopMovingTime_ = runtime().now();
  stopMovingRelative();
}

void Character::stopMovingRelative() {
  body()->setFixedRotation(false);
  if (gravityScale() > 0) {
    switchToOval();
    neutralizeRotation(*this);
    skipInterpolation();
    rotateObj({.obj = *this, .v1 = 0, .dur = kRightingTime, .ease = Ease::outQuad});
  }
  if (!animating()) {
    followObj({.objX = Gaze::neutral, .objY = Gaze::bot, .withTrans = true, .reset = GazeReset::soft, .force = true});
  }
}

}  // namespace wz
