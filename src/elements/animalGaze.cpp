/*
 * Turns an object or an offset from the eyes into positions for two irises. Direct looks, glances
 * and following pass through lookAt, which may drop an idle look, and then moveIrises, which
 * scales the offset to the irises' travel and adds a squint. lookBack enters at moveIrises
 * instead, because lookAt would clear the animReseting_ mark that it sets.
 */
#include "elements/animalGaze.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kLookTime = 100ms;
constexpr float kSquintsWithin = 100;  // of straight up or down
constexpr float kMaxSquint = 5;
constexpr int kFollowPeriod = 2;  // ticks
// The count has to exceed this, so the eleventh still check in a row ends the following, after
// about 22 ticks.
constexpr int kStillChecksToUnfollow = 10;

}  // namespace

AnimalGaze::AnimalGaze(Def def)
    : def_(std::move(def)), neutralL_(def_.irisL.position()), neutralR_(def_.irisR.position()) {}

bool AnimalGaze::watch(MovableBlock& obj) {
  if (isWatching(&obj)) return false;
  lookObjects_.emplace_back(obj);
  return true;
}

void AnimalGaze::unwatch(const MovableBlock& obj) { std::erase(lookObjects_, &obj); }

bool AnimalGaze::isWatching(const MovableBlock* obj) const { return obj && existsInTable(lookObjects_, obj); }

void AnimalGaze::lookAt(Vec2 offset, const Look& look) {
  if (look.onIdle && !animReseting_ && transActive(def_.irisL, moveTransIndex)) return;
  animReseting_ = false;
  moveIrises(offset, look, 0ms);
}

void AnimalGaze::lookAt(const DisplayObject& obj, const Look& look) {
  lookAt(obj.localToContent() - def_.irisL.parent()->localToContent(), look);
}

void AnimalGaze::glance(const DisplayObject* obj) {
  Random& random = def_.animal.runtime().random();
  const Look look{.onIdle = true, .reset = random.oneIn(2), .resetDelay = randRange(random, 500ms, 1500ms)};
  obj ? lookAt(*obj, look) : lookAt(randomOffset(), look);
}

// Near an edge of the level it looks only inward.
Vec2 AnimalGaze::randomOffset() const {
  Random& random = def_.animal.runtime().random();
  const Cell& cell = def_.animal.cell;
  const float x = random.between(cell.column == 1 ? 0 : -kRange, cell.column == kMaxColumns ? 0 : kRange);
  if (cell.row <= 2) return {x, random.between(30, kRange)};
  if (cell.row >= kMaxRows - 1) return {x, random.between(-kRange, -30)};
  return {x, random.oneIn(3) ? random.between(0, kRange) : random.between(-kRange, -150)};
}

void AnimalGaze::moveIrises(Vec2 offset, const Look& look, Ms delay) {
  const Bounds& travel = def_.travel;
  const Vec2 shift{twoDistMatch(offset.x, -kRange, kRange, travel.xMin, travel.xMax),
                   twoDistMatch(offset.y, -kRange, kRange, travel.yMin, travel.yMax)};
  const Vec2 inward{std::abs(offset.x) < kSquintsWithin ? convergence(shift) : 0, 0};
  const auto move = [&](DisplayObject& iris, Vec2 to, Callback func) {
    // Without a transition `func` is not called, so such a look ignores `reset`.
    if (look.withTrans)
      return moveXY({.obj = iris, .x = to.x, .y = to.y, .dur = kLookTime, .del = delay, .func = func});
    cancelTrans(iris, moveTransIndex);
    iris.setPosition(to);
  };
  move(def_.irisL, neutralL_ + shift + inward, {});
  // The right iris alone carries the callback, so a look leads to one look back at most.
  // Permission is asked on arrival, and `look` is copied because the caller's may be gone by then.
  move(def_.irisR, neutralR_ + shift - inward, [this, look] {
    if (look.reset && def_.mayLookBack()) lookBack(look.resetDelay);
  });
}

// Looking up or down it goes a little cross-eyed, unless the look comes from the side.
float AnimalGaze::convergence(Vec2 shift) const {
  // Dividing by the bound on the same side gives a positive steepness both upward and downward.
  // `centred` reads where the left iris stands now, not where it is going. With shift.y at half
  // its bound and the iris halfway to xMax, the squint is 5 * 0.5 * 0.5 = 1.25.
  const float steepness = shift.y / (shift.y < 0 ? def_.travel.yMin : def_.travel.yMax);
  const float centred = std::max(0.f, 1 - std::abs(def_.irisL.x() - neutralL_.x) / def_.travel.xMax);
  return kMaxSquint * steepness * centred;
}

void AnimalGaze::lookBack(std::optional<Ms> delay) {
  animReseting_ = true;
  moveIrises(def_.restOffset, {}, delay ? *delay : randRange(def_.animal.runtime().random(), 300ms, 800ms));
}

void AnimalGaze::followStep() {
  if (!objToFollow_ || def_.animal.frameCount % kFollowPeriod != 0) return;
  if (objToFollow_->isMoving || objToFollow_->isFocus()) {
    unfollowTime_ = 0;
    // Placing the irises at once leaves no transition behind that would make lookAt drop the next
    // follow look.
    lookAt(*objToFollow_, {.withTrans = false, .onIdle = true});
  } else if (++unfollowTime_ > kStillChecksToUnfollow) {
    unfollowObj();
  }
}

void AnimalGaze::unfollowObj() {
  objToFollow_ = {};
  unfollowTime_ = 0;
  lookAt(def_.restOffset, {});
}

void AnimalGaze::reset() {
  lookObjects_.clear();
  unfollowObj();
}

}  // namespace wz
