// How the fume of a `Potion` carries a piece: half a second's glide into the cell, a long float, and a soft fall.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "elements/cellBody.h"
#include "elements/potion/b_potion.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "level_engine/gameContext.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/rules/trappedTest.h"
#include "runtime/display/emitter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Below zero, so a floating piece gathers speed upward. `returnGravity` also reads the sign: a
// negative scale there means that a fume holds the piece again.
constexpr float kFloatGravity = -0.2f;
constexpr float kLiftFromBreak = 60;
constexpr Ms kWaitForDrag = 400ms;

constexpr float kStillSpin = 0.5f;  // degrees a second
constexpr float kFastSpin = 200;
constexpr float kNudgeDeg = 30;
constexpr float kMaxSpinDeg = 50;
constexpr float kFallsInFromAbove = 50;
constexpr Ms kSpinTime = 1000ms;
constexpr Ms kRightingTime = 2000ms;

constexpr Ms kFadePeriod = 80ms;
// Alpha first drops below a quarter at step 75 (1 - 75/99 is about 0.24), some six seconds in.
// With the glide and the wait for the drag that makes about seven.
constexpr int kFadeSteps = 99;  // from full to nothing, but it lets go before that
constexpr float kLetsGoBelowAlpha = 0.25f;
constexpr Ms kLastWispsTime = 2500ms;

constexpr float kFirstGravity = 0.1f;
constexpr float kGravityStep = 0.2f;
constexpr Ms kGravityPeriod = 200ms;
constexpr float kUnstickBy = 2;

// The rest look right at any angle and keep the one they have.
void turnUpright(MovableBlock& object, Ms delay) {
  constexpr BlockNames kHaveATop{BlockName::character, BlockName::potion, BlockName::harp};
  if (!kHaveATop.contains(object.myName)) return;
  rotateObj({.obj = object, .v1 = 0, .dur = kRightingTime, .del = delay, .ease = Ease::outQuad});
}

// The chest gets a plain box of one cell, which `standInFor` leaves unturned to match; other
// pieces lend the outlines of their own body.
BodyData outlineOf(const MovableBlock& object) {
  if (object.myName == BlockName::chest) return {.shapes = {{boxOutline(Bounds::around({}, {kCellSize, kCellSize}))}}};
  BodyData data;
  for (Outline& outline : object.body()->outlines()) data.shapes.push_back({std::move(outline)});
  return data;
}

}  // namespace

void Potion::startFly(MovableBlock& object) {
  if (&object != this) lift(object, false);
}

// The piece is first taken from the player's finger, then stripped of whole turns, so that turning
// it upright later takes less than one turn. Its position is driven by transitions during the
// glide and by its body afterwards.
void Potion::lift(MovableBlock& object, bool fromBreak) {
  flyObj = object;
  forceStopTouch(object, {.callTouchEnd = true});
  object.setTouchEnabled(false);
  neutralizeRotation(object);
  object.skipInterpolation();
  // Read before `stopBody` wipes the speed. A piece pulled out of a physics drag has already been
  // stopped by `forceStopTouch`, so it counts as still.
  const float spin = spinOf(object, fromBreak);
  object.stopBody();
  object.body()->setGravityScale(kFloatGravity);
  // A mirror's plate is jointed to its body, which therefore stays on.
  if (object.myName != BlockName::mirror) standInFor(object);
  if (object.isCharacter()) game().charGr().enterPotionFume(fromBreak);
  if (spin != 0) {
    // The callback holds the piece itself and not `flyObj`, which is empty by then if the flight
    // was ended early.
    rotateObj({.obj = object, .v1 = object.rotation() + spin, .dur = kSpinTime, .func = [&object] {
                 turnUpright(object, 400ms);
               }});
  }

  const Vec2 target{commonLevel().cellToXY(cell).x, object.y() - (fromBreak ? kLiftFromBreak : 0)};
  moveXY({.obj = object, .x = target.x, .y = target.y, .dur = kGlideTime});
  // The wall makes the same move in the same time, so it stays under the piece all the way.
  moveXY({.obj = dummyWall_, .x = target.x, .y = target.y, .dur = kGlideTime});
  glideFumes(target, Ease::linear, [this, spin] {
    endGlide();
    myTimer_ = startTimer(*this, kWaitForDrag, [this, spin] {
      allowDrag();
      if (spin == 0) turnUpright(*flyObj, 200ms);
      startFade();
    });
  });
}

// In degrees. It goes on turning the way it came.
float Potion::spinOf(const MovableBlock& object, bool fromBreak) const {
  // Zero means no turn at first, and `lift` then rights the piece once it may be dragged. A still
  // piece that comes in from the right turns by -30 degrees, one from the left by 30. A piece
  // entering from the side at -120 degrees a second turns by the full 50, so -50.
  if (object.myName == BlockName::mirror) return 0;
  const float speed = object.body()->angularVelocity();
  if (std::abs(speed) < kStillSpin) return fromBreak ? 0 : object.x() > x() ? -kNudgeDeg : kNudgeDeg;
  const bool fellIn = y() - object.y() > kFallsInFromAbove;
  return std::copysign(fellIn ? twoDistMatch(std::abs(speed), 0, kFastSpin, 0, kMaxSpinDeg) : kMaxSpinDeg, speed);
}

void Potion::standInFor(MovableBlock& object) {
  // With its body on, the piece would be moved by the physics and the transition at once.
  object.body()->setActive(false);
  dummyWall_.setPosition(object.position());
  dummyWall_.setRotation(object.myName == BlockName::chest ? 0 : object.rotation());
  addPhBody({.obj = dummyWall_,
             .bodyData = outlineOf(object),
             .filter = filterWithAll,
             .isStatic = true,
             .friction = kDefaultFriction});
}

// Needs `flyObj`, so it has to run before `endFly` empties it. Wall and body change places in one
// call, so the two never push each other apart.
void Potion::endGlide() {
  removeBody(dummyWall_);
  flyObj->body()->setActive(true);
}

// A gear may have floated onto an axle meanwhile.
void Potion::allowDrag() { flyObj->setTouchEnabled(!flyObj->isTaken); }

void Potion::startFade() {
  curIteration_ = 0;
  // Replaces the finished wait in `myTimer_`. The last tick calls `endFly`, which puts the gravity
  // timer in its place.
  myTimer_ = startRepeatingTimer(*this, kFadePeriod, [this] {
    fumeOut_.setAlpha(1 - static_cast<float>(curIteration_++) / kFadeSteps);
    if (fumeOut_.alpha() < kLetsGoBelowAlpha) endFly();
  });
}

void Potion::endFly() {
  // Ended early, the flight still owes the piece its body and its touches.
  if (transActive(fumeOut_, moveTransIndex)) {
    // Only the move slot is cancelled; a turn under way goes on.
    cancelTrans(flyObj, moveTransIndex);
    endGlide();
  }
  // Reads `flyObj`, so it comes before the exchange below.
  allowDrag();

  MovableBlock& object = *std::exchange(flyObj, {});
  returnGravity(object);
  if (LevelCharacter& character = game().charGr(); &object == &character) {
    using enum Feeling;
    character.endFlyTime = runtime().now();
    character.be(runtime().random().pick(std::array{careful, confident, dufus, daaLargerEyes}),
                 {.objX = Gaze::neutral, .objY = Gaze::bot, .keepBody = true, .jump = false});
  }
  // Has to precede `waitTrans`, or it would cancel that wait too. It also drops an unfinished
  // glide, whose callback relies on `flyObj`.
  cancelAllTrans(fumeOut_);
  outerEmitter_->stop();
  waitTrans({.obj = fumeOut_, .del = kLastWispsTime, .func = [this] { fumeOut_.removeChildren(); }});
  commonLevel().moveBlockToMatrixInactive(*this);
  checkObviousTrap(game());
}

// The scale climbs 0.1, 0.3, 0.5, 0.7, 0.9, 1, so full weight is back after five ticks, or one
// second.
void Potion::returnGravity(MovableBlock& object) {
  object.body()->setGravityScale(kFirstGravity);
  // May still hold the wait for the drag or the fade, and both would use the emptied `flyObj`.
  myTimer_.cancel();
  curIteration_ = 0;
  const auto raise = [this, &object, yOnRevert = object.y()] {
    // Another fume has taken it.
    if (object.gravityScale() < 0) return myTimer_.cancel();
    const bool isStuck = std::abs(object.y() - yOnRevert) < kUnstickBy && !object.isFocus() && !object.isTaken;
    // The count stands first in the condition so that it rises on every tick. On the second, after
    // 400 ms, a piece that has hardly moved and that nobody holds is shifted down a little to get
    // it falling.
    if (++curIteration_ == 2 && isStuck) object.setY(object.y() + kUnstickBy);
    object.body()->setGravityScale(std::min(1.f, object.gravityScale() + kGravityStep));
    // The comparison is exact because `std::min` yields 1 itself at the end.
    if (object.gravityScale() == 1) myTimer_.cancel();
  };
  myTimer_ = startRepeatingTimer(*this, kGravityPeriod, raise);
}

}  // namespace wz
