/*
 * Runs repeating motions as chains of single transitions, where the end of one starts the next.
 * To-and-fro loops go through startLoop to a PingPong, which picks an end, tweens to it and
 * decides in endLeg whether to go on. Swings and spins chain rotateObj calls instead. A motion
 * lives in a transition slot of its object, so cancelling that slot breaks the chain.
 */
#include "foundation/common/loops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "runtime/anim/tweens.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Ms kDefaultLegTime = 300ms;
constexpr Ms kRestoreScaleTime = 150ms;
constexpr float kRestoreSpeed = 10;  // units per 100 ms

// The value that a loop changes.
struct Property {
  const char* operation;
  // Used unless the request names a slot.
  TransIndex slot;
  float (DisplayObject::*read)() const;
  std::optional<float> TweenDef::*target;
  std::optional<float> TweenDef::*secondTarget = nullptr;
  // Turns a distance into the units of `spd`: an alpha change of 0.5 counts as 5 tenths, so at a
  // speed of 1 it takes 500 ms.
  float speedUnits = 1;  // how many units of `spd` make 1
};

constexpr Property kAlpha{"alphaLoop", alphaTransIndex, &DisplayObject::alpha, &TweenDef::alpha, nullptr, 10};
constexpr Property kX{"moveXLoop", moveXTransIndex, &DisplayObject::x, &TweenDef::x};
constexpr Property kY{"moveYLoop", moveYTransIndex, &DisplayObject::y, &TweenDef::y};
// Both axes get the same end, but only the x scale is read to measure the distance. The scale
// loops share one slot, so separate loops for x and y need different values of transIndex.
constexpr Property kScale{"scaleLoop", scTransIndex, &DisplayObject::xScale, &TweenDef::xScale, &TweenDef::yScale, 100};
constexpr Property kXScale{"scaleLoop", scTransIndex, &DisplayObject::xScale, &TweenDef::xScale, nullptr, 100};
constexpr Property kYScale{"scaleLoop", scTransIndex, &DisplayObject::yScale, &TweenDef::yScale, nullptr, 100};
constexpr Property kRotation{"rotateLoop", rotTransIndex, &DisplayObject::rotation, &TweenDef::rotation};

// A running loop, kept alive by its current leg.
class PingPong : public std::enable_shared_from_this<PingPong> {
 public:
  // Keeps a reference to `property`, which must outlive the loop; the constants above do.
  PingPong(DisplayObject& obj, const Property& property, LoopRequest request)
      : obj_(obj),
        property_(property),
        slot_(request.transIndex.value_or(property.slot)),
        request_(std::move(request)) {}

  // Needs a shared_ptr to exist already, because startLeg calls shared_from_this.
  void begin() {
    const bool delayed = request_.del > 0ms;
    const float end = request_.startValue == 1 ? request_.v1 : request_.startValue == 2 ? request_.v2 : fartherEnd();
    startLeg(end, delayed ? TweenDef{.delay = request_.del, .onStart = request_.start} : TweenDef{});
    // Without a delay, `start` runs once the first leg is in its slot; with one, the tween calls
    // it when the delay is over.
    if (!delayed && request_.start) request_.start();
  }

 private:
  float distanceTo(float end) const { return std::abs(end - (obj_.*property_.read)()); }
  // After a leg has reached one end, the farther end is the other one, so this alone makes the
  // loop alternate. From 100, with ends 100 and 200, it gives 200.
  float fartherEnd() const { return distanceTo(request_.v1) > distanceTo(request_.v2) ? request_.v1 : request_.v2; }
  void hold(const Handle& handle) const { storeTrans(obj_, slot_, handle, request_.parentLvl); }

  void startLeg(float end, TweenDef tween = {}) {
    tween.*property_.target = end;
    if (property_.secondTarget) tween.*property_.secondTarget = end;
    // `dur` wins over `spd`. With `spd`, the time follows from the distance still to go, so a
    // first leg that sets out from between the ends is shorter than the later ones.
    tween.time = request_.dur.value_or(request_.spd ? setDuration(distanceTo(end) * property_.speedUnits, *request_.spd)
                                                    : kDefaultLegTime);
    tween.ease = request_.ease;
    // This reference is what keeps the loop alive from leg to leg.
    tween.onComplete = [self = shared_from_this()] { self->endLeg(); };
    hold(obj_.runtime().tweens().to(obj_, std::move(tween)));
  }

  void endLeg() {
    ++legsDone_;
    // Keeps the slot occupied while loopFunc runs, and shows afterwards whether that cancelled it.
    const Handle betweenLegs(obj_);
    hold(betweenLegs);
    const bool exited = request_.loopFunc && request_.loopFunc() == Loop::exitLoop;
    // If loopFunc put another motion in the slot, the placeholder is inactive but the slot is not
    // empty, and that does not count as a cancellation. This must be read before the placeholder
    // is cancelled below.
    const bool cancelled = !betweenLegs.active() && !transActive(obj_, slot_, request_.parentLvl);
    betweenLegs.cancel();
    // loopFunc may have removed the object, and then neither the restoring nor `func` takes place.
    if (obj_.removed()) return;

    // Tested before `cancelled`, so a loopFunc that clears the slot and also returns exitLoop
    // still gets the restoring and `func`. A cancellation alone ends the loop silently.
    if (exited) return finish();
    if (cancelled) return;
    if (hasMoreLegs()) return startLeg(fartherEnd());
    if (request_.restoreToRot) obj_.setRotation(*request_.restoreToRot);
    finish();
  }

  // Asked after a leg is done, so even with `times` at 0 one leg runs. With `decr` above 0,
  // `times` is ignored.
  bool hasMoreLegs() {
    if (request_.decr > 0) return legsDone_ % 2 == 1 || narrowWithoutCrossing();
    return !request_.times || legsDone_ < *request_.times;
  }

  // Moves both ends inwards in the request itself. Ends of -10 and 10 with a `decr` of 4 become -6
  // and 6, then -2 and 2, then cross, which makes 6 legs. Ends that meet exactly still count as
  // not crossed.
  bool narrowWithoutCrossing() {
    float& low = risesToV2_ ? request_.v1 : request_.v2;
    float& high = risesToV2_ ? request_.v2 : request_.v1;
    low += request_.decr;
    high -= request_.decr;
    return low <= high;
  }

  // The restoring motion reuses the loop's slot and takes over `func`, so cancelling the slot
  // still works during it. A position to restore takes precedence over a scale.
  void finish() {
    const LoopRequest& r = request_;
    if (r.restoreToX || r.restoreToY) {
      moveXY({.obj = obj_,
              .transIndex = slot_,
              .parentLvl = r.parentLvl,
              .x = r.restoreToX,
              .y = r.restoreToY,
              .spd = r.spd.value_or(kRestoreSpeed),
              .func = r.func});
    } else if (r.restoreToScaleX || r.restoreToScaleY) {
      scaleObj({.obj = obj_,
                .transIndex = slot_,
                .parentLvl = r.parentLvl,
                .xSc = r.restoreToScaleX,
                .ySc = r.restoreToScaleY,
                .dur = kRestoreScaleTime,
                .func = r.func});
    } else {
      // Cancels before calling `func`, so that a motion which `func` starts in this slot survives.
      if (!r.dontCancelTransAtEnd) cancelTrans(obj_, slot_, r.parentLvl);
      if (r.func) r.func();
    }
  }

  DisplayObject& obj_;
  const Property& property_;
  // Declared before request_, so that it is read from the constructor's argument before that is
  // moved away.
  TransIndex slot_;
  LoopRequest request_;
  // Must stay below request_, from which it is initialised. It records which end is the low one
  // before narrowing changes them.
  bool risesToV2_ = request_.v1 < request_.v2;
  int legsDone_ = 0;
};

void startLoop(const Property& property, LoopRequest request) {
  if (DisplayObject* obj = request.obj.getFor(property.operation)) {
    std::make_shared<PingPong>(*obj, property, std::move(request))->begin();
  }
}

// Quarters count on from swing to swing. The even ones set out from the middle.
void swingQuarter(const std::shared_ptr<const SwingRequest>& swing, int quarter) {
  constexpr int kQuarters = 4;
  // Quarter 4 is the end of the first swing. At least one swing runs, even with `times` at 0.
  if (quarter % kQuarters == 0 && swing->times && quarter / kQuarters >= std::max(*swing->times, 1)) {
    if (swing->func) swing->func();
    return;
  }
  const bool outward = quarter % 2 == 0;
  // Comes twice a swing, before quarters 0 and 2, and not after the last swing, which has returned
  // above.
  if (outward && swing->loopFunc) swing->loopFunc();

  const float v2 = swing->v2.value_or(-swing->v1);
  const float middle = swing->center.value_or((swing->v1 + v2) / 2);
  // With v1 at -10 and v2 at 30, the middle is 10 and the poses are -10, 10, 30, 10.
  const std::array<float, kQuarters> poses{swing->v1, middle, v2, middle};
  rotateObj({.obj = swing->obj.get(),
             .transIndex = swing->transIndex,
             .parentLvl = swing->parentLvl,
             .v1 = poses[quarter % kQuarters],
             .dur = swing->dur,
             .del = quarter == 0 ? swing->del : 0ms,
             .ease = outward ? Ease::outQuad : Ease::inQuad,
             .func = [swing, quarter] { swingQuarter(swing, quarter + 1); }});
}

}  // namespace

void alphaLoop(LoopRequest request) {
  request.v1 = std::clamp(request.v1, 0.f, 1.f);
  request.v2 = std::clamp(request.v2, 0.f, 1.f);
  request.ease = Ease::linear;
  startLoop(kAlpha, std::move(request));
}

void moveXLoop(LoopRequest request) {
  request.ease = Ease::linear;
  startLoop(kX, std::move(request));
}

void moveYLoop(LoopRequest request) { startLoop(kY, std::move(request)); }

void scaleLoop(LoopRequest request) {
  const Property& property = !request.scaleAxis ? kScale : *request.scaleAxis == Axis::x ? kXScale : kYScale;
  startLoop(property, std::move(request));
}

void rotateLoop(LoopRequest request) { startLoop(kRotation, std::move(request)); }

void swingLoop(SwingRequest request) {
  if (request.obj.getFor("swingLoop")) swingQuarter(std::make_shared<const SwingRequest>(std::move(request)), 0);
}

void rotateInfinitely(SpinRequest request) {
  DisplayObject* obj = request.obj.getFor("rotateInfinitely");
  if (!obj) return;
  // Taken out of the request before the lambda below copies it, so that the delay and `start`
  // apply to the first turn only.
  const Ms del = std::exchange(request.del, 0ms);
  Callback start = std::exchange(request.start, nullptr);
  rotateObj({.obj = obj,
             .transIndex = request.transIndex,
             .parentLvl = request.parentLvl,
             .v1 = obj->rotation() + (request.dir == TurnDir::incr ? 360.f : -360.f),
             .dur = request.dur,
             .spd = request.spd,
             .del = del,
             .start = std::move(start),
             .func = [request] { rotateInfinitely(request); }});
}

}  // namespace wz
