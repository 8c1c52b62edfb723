// How a `Ghost` moves about its rest position. Its body moves with it, so a shove really pushes the character.
#include <utility>

#include "elements/ghost/b_ghost.h"
#include "elements/ghost/ghostFigure.h"
#include "elements/ghost/ghostReactions.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/sounds.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kTimeBetweenCries = 4000ms;  // of the character, when it is pushed again and again

// Gives the sign of a direction, so one set of offsets and angles serves both sides.
float toward(Side side) { return side == Side::left ? -1 : 1; }
float along(Axis axis, Vec2 point) { return axis == Axis::x ? point.x : point.y; }
void moveLoop(Axis axis, LoopRequest request) { (axis == Axis::x ? moveXLoop : moveYLoop)(std::move(request)); }

}  // namespace

void Ghost::glide(Axis axis, float offset, Ms dur, Ease ease, Ms delay, Callback func) {
  MoveRequest move{.obj = *this, .dur = dur, .del = delay, .ease = ease, .func = std::move(func)};
  // Each axis has its own slot, so a sideways glide and a vertical one can run at once.
  move.transIndex = axis == Axis::x ? moveXTransIndex : moveYTransIndex;
  (axis == Axis::x ? move.x : move.y) = along(axis, rest_) + offset;
  moveXY(std::move(move));
}

void Ghost::turn(float degrees, Ms dur, Ms delay, Callback func, Ease ease) {
  rotateObj({.obj = *this, .v1 = degrees, .dur = dur, .del = delay, .ease = ease, .func = std::move(func)});
}

void Ghost::shake(Axis axis, float reach, Ms legTime, std::optional<int> legs, Callback func) {
  const float middle = along(axis, rest_);
  moveLoop(axis, {.obj = *this,
                  .v1 = middle - reach,
                  .v2 = middle + reach,
                  .dur = legTime,
                  .times = legs,
                  .func = std::move(func)});
}

// ---- At its ease

void Ghost::driftLoop(Axis axis) {
  // Needed here as well as in the tick, because a finished drift calls this method again by
  // itself.
  if (isOverwhelmed() || state_ == State::afterDizzy || state_ == State::fart) return;
  Random& random = runtime().random();
  const auto afterLeg = [this, axis] {
    if (axis == Axis::x) tilt();
    return Loop::goOn;
  };
  // Each round draws new ends, speed and number of legs, and the axes do so separately, so the
  // path does not settle into a fixed pattern.
  moveLoop(axis, {.obj = *this,
                  .v1 = along(axis, rest_) - random.range(10, 20),
                  .v2 = along(axis, rest_) + random.range(10, 20),
                  .dur = randRange(random, 1500ms, 3000ms),
                  .times = random.range(4, 10),
                  .loopFunc = afterLeg,
                  .func = [this, axis] { driftLoop(axis); }});
}

// It mostly leans the way it is about to go.
void Ghost::tilt() {
  Random& random = runtime().random();
  // At 385 with rest at 400 the way back is to the right, so a roll of 6 leans 6 degrees; one time
  // in four it becomes -6.
  float degrees = toward(sideOf(rest_.x)) * random.range(0, 8);
  if (random.oneIn(4)) degrees = -degrees;
  if (random.oneIn(2)) return turn(degrees, randRange(random, 200ms, 800ms));
  swingLoop({.obj = *this, .v1 = -degrees, .dur = randRange(random, 300ms, 800ms), .times = 3});
}

void Ghost::settle() {
  shake(Axis::x, 2, 140ms, 4, [this] {
    glide(Axis::x, 0, 50ms, Ease::linear);
    glide(Axis::y, 0, 50ms, Ease::linear);
    turn(0, 50ms);
  });
  shake(Axis::y, 1, 180ms, 4);
  swingLoop({.obj = *this, .v1 = -1, .dur = 100ms, .times = 4});
}

// ---- At the character

// It draws back, leans in, and rights itself.
void Ghost::shove(Side side, Ms pause) {
  const float d = toward(side);
  // The callbacks run after shove has returned, so they hold copies of side and d. With rest at
  // 400 and the character on the right, the ghost backs off to 380, then speeds up to 450.
  glide(Axis::x, -20 * d, 200ms, Ease::outQuad, pause, [this, side, d] {
    playSound(*this, "ghost_push");
    glide(Axis::y, -13, 220ms, Ease::outQuad);
    glide(Axis::x, 50 * d, 180ms, Ease::inQuad, 0ms, [this, side] { afterShove(side); });
  });
  const auto rightItself = [this, d] {
    turn(-6 * d, 100ms, 100ms, [this] { turn(0, 100ms, 100ms, {}, Ease::outQuad); });
  };
  // Toward the right the angles run -10, 20, -6 and 0.
  turn(-10 * d, 150ms, pause, [this, d, rightItself] { turn(20 * d, 250ms, 0ms, rightItself); });
}

void Ghost::afterShove(Side side) {
  const bool mute = since(lastCharVoice_) < kTimeBetweenCries;
  // A mute push does not renew the stamp, or steady pushing would silence the character for good.
  // Pushes at 0, 3000 and 6000 ms give a cry, silence and a cry.
  if (!mute) lastCharVoice_ = runtime().now();
  reactToPush(*this, side, mute);

  const auto gloat = [this] {
    const int roll = runtime().random().range(1, 5);
    // Two rolls in five gloat. The mood is checked again because light or a scare may have changed
    // it during the recoil.
    if (roll > 2 || (state_ != State::normal && state_ != State::negative)) return;
    figure_.setFaceSequence(roll == 1 ? "naughty1" : "naughty2");
  };
  glide(Axis::y, 0, 150ms, Ease::inQuad);
  glide(Axis::x, -10 * toward(side), 250ms, Ease::outQuad, 0ms,
        [this, gloat] { glide(Axis::x, 0, 250ms, Ease::outQuad, 0ms, gloat); });
}

void Ghost::lunge(Side side) {
  // The second value of each loop is the rest position, so the two legs carry the ghost out and
  // home again.
  moveXLoop(
      {.obj = *this, .v1 = rest_.x + 30 * toward(side), .v2 = rest_.x, .dur = 180ms, .times = 2, .startValue = 1});
  moveYLoop({.obj = *this, .v1 = rest_.y - 30, .v2 = rest_.y, .dur = 110ms, .times = 2, .startValue = 1});
  swingLoop({.obj = *this, .v1 = -13, .dur = 60ms, .times = 2, .func = [this] {
               swingLoop({.obj = *this, .v1 = -4, .dur = 40ms, .times = 1});
             }});
}

}  // namespace wz
