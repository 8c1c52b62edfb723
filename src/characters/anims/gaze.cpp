// Where a character looks: the irises move, and the head turns a little with them.
#include <cmath>

#include "characters/anims/characterAnims.h"
#include "characters/parts/charParts.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"

namespace wz {
namespace {

constexpr float kTiltedFromDeg = 20;
constexpr float kSnapWithin = 0.11f;  // of the range: a target this near an axis is looked at along the axis
constexpr float kSquintWithin = 100;  // content units to either side
constexpr float kSquint = 5;          // the most that each iris then turns inward
constexpr float kMaxHeadTurnDeg = 10;
constexpr float kHalfTurnAtHeight = 50;  // the head turns the more, the further above or below the target lies
constexpr float kFullTurnAtHeight = 620;

// A word wins over units. {Gaze::left, 7} becomes the low end of the range for x and plain 7 for
// y; `neutral` gives the rest position, and words other than left and top give the high end.
float resolve(const GazeOffset& offset, float low, float high, float neutral) {
  if (!offset.word) return offset.units;
  if (offset.word == Gaze::neutral) return neutral;
  return offset.word == Gaze::left || offset.word == Gaze::top ? low : high;
}

// With a range of 500 to each side the limit is 55. (200, 30) becomes (500, 30), a look straight
// to the right. The second test sees the x already changed, so (20, 30), near both axes, also
// becomes (500, 30): sideways wins.
Vec2 snapToAxes(Vec2 offset, const Bounds& range) {
  if (std::abs(offset.y) < kSnapWithin * range.yMax) offset.x = offset.x > 0 ? range.xMax : range.xMin;
  if (std::abs(offset.x) < kSnapWithin * range.xMax) offset.y = offset.y > 0 ? range.yMax : range.yMin;
  return offset;
}

// From the eyes to what is looked at.
Vec2 targetOffset(const CharParts& bp, const GazeRequest& request) {
  const Bounds& range = request.objRange;
  const Vec2 rest = bp.eyeL.irisRest();
  // A full point beats an object; a single coordinate is ignored. A global point is measured from
  // the left iris, an object from midway between the eyes.
  if (request.objX && request.objY) {
    const Vec2 point{resolve(*request.objX, range.xMin, range.xMax, rest.x),
                     resolve(*request.objY, range.yMin, range.yMax, rest.y)};
    return request.globalPos ? point - bp.eyeL.iris.localToContent() : point;
  }
  // A request that names nothing means the way back to rest, which is how glance() ends a look
  // that resets.
  if (!request.obj) return rest;
  const Vec2 betweenEyes = lerp(bp.eyeL.localToContent(), bp.eyeR.localToContent(), 0.5f);
  return snapToAxes(request.obj->localToContent() - betweenEyes, range);
}

// Scales the offset from the range of targets to the reach of this eye's iris, each axis by
// itself, so eyes with different reaches get different positions for the same target.
Vec2 irisTarget(const CharEye& eye, Vec2 offset, const Bounds& range) {
  const Bounds& reach = eye.irisReach();
  return {twoDistMatch(offset.x, range.xMin, range.xMax, reach.xMin, reach.xMax),
          twoDistMatch(offset.y, range.yMin, range.yMax, reach.yMin, reach.yMax)};
}

// Looking straight up or down, the irises turn towards each other.
float squint(const CharEye& eye, Vec2 offset, float irisY) {
  // A target 100 units or more to the side draws no squint, however high or low it is.
  if (std::abs(offset.x) >= kSquintWithin) return 0;
  const Bounds& reach = eye.irisReach();
  const Vec2 rest = eye.irisRest();
  const float byHeight = irisY > rest.y ? twoDistMatch(irisY, rest.y, reach.yMax, 0, kSquint)
                                        : twoDistMatch(irisY, reach.yMin, rest.y, 0, kSquint, true);
  // Fades the squint by where the iris stands now, not by where it is going: full at the rest
  // position, none at the right end of its reach.
  return byHeight * twoDistMatch(std::abs(eye.iris.x() - rest.x), 0, reach.xMax - rest.x, 0, 1, true);
}

// The direction flips with height: a target at the right end of the range gives a negative turn
// when above and a positive one when below. At full width the turn is 5 degrees at a height of 50,
// 7.5 at 335 and 10 at 620.
float headTurn(const CharEye& eye, Vec2 offset, const Bounds& range) {
  const bool above = offset.y <= eye.irisRest().y;
  const float turn = twoDistMatch(offset.x, range.xMin, range.xMax, -kMaxHeadTurnDeg, kMaxHeadTurnDeg, above);
  return twoDistMatch(std::abs(offset.y), kHalfTurnAtHeight, kFullTurnAtHeight, turn / 2, turn);
}

bool isNeutral(const std::optional<GazeOffset>& offset) { return offset && offset->word == Gaze::neutral; }

}  // namespace

GazeRequest idleGlanceAt(Vec2 offset, Random& random) {
  return {.objX = offset.x,
          .objY = offset.y,
          .withTrans = true,
          .reset = random.oneIn(2) ? GazeReset::soft : GazeReset::none,
          .resetDelay = randRange(random, 500ms, 1500ms),
          .headOnIdle = true,
          .onIdle = true,
          .force = true};
}

void CharacterAnims::followObj(const GazeRequest& request) {
  if (avatar_) glance(request);
}

bool CharacterAnims::acceptsGaze(const GazeRequest& request) const {
  if (bp.removed()) return false;
  // Tested before `force`, so even a forced idle glance waits for irises on the move, unless they
  // are only returning to rest.
  if (request.onIdle && transActive(bp.eyeL.iris, moveTransIndex) && !animReseting_) return false;
  // A character tilted by 20 degrees or more still follows an object or looks ahead, but takes
  // other points only when forced.
  return request.force || std::abs(charObj().rotation()) < kTiltedFromDeg || request.obj ||
         (isNeutral(request.objX) && isNeutral(request.objY));
}

void CharacterAnims::glance(const GazeRequest& request) {
  if (!acceptsGaze(request)) return;
  // Set only once the request is accepted, so a refused one leaves the state of the running move
  // alone. Any other accepted gaze clears it.
  animReseting_ = request.reseting;

  const Vec2 offset = targetOffset(bp, request);
  Vec2 left = irisTarget(bp.eyeL, offset, request.objRange);
  Vec2 right = irisTarget(bp.eyeR, offset, request.objRange);
  const float inward = squint(bp.eyeL, offset, left.y);
  left.x += inward;
  right.x -= inward;
  const float turn = headTurn(bp.eyeL, offset, request.objRange);
  const bool turnsHead = !request.ignoreHead && !(request.headOnIdle && transActive(bp.body, rotTransIndex));

  // The immediate path stops each running move before it sets the new value, or that move would
  // carry on over it. `func`, `reset` and `delay` count only in the animated path below.
  if (!request.withTrans) {
    if (turnsHead) {
      cancelTrans(bp.body, rotTransIndex);
      bp.body.setRotation(turn);
    }
    for (const auto& [eye, target] : {std::pair{&bp.eyeL, left}, {&bp.eyeR, right}}) {
      cancelTrans(eye->iris, moveTransIndex);
      eye->iris.setPosition(target);
    }
    return;
  }

  // Copies what it needs, since the request is often a temporary. `animating` is read on arrival
  // instead: a soft reset gives way to an expression that is running by then, a hard one does not.
  const auto arrived = [this, reset = request.reset, resetDelay = request.resetDelay, func = request.func] {
    if (reset == GazeReset::hard || (reset == GazeReset::soft && !animating)) {
      followObj(
          {.withTrans = true, .delay = resetDelay ? *resetDelay : randRange(random(), 300ms, 800ms), .reseting = true});
    }
    // Comes after the return has been queued, so a gaze that `func` starts can replace it.
    if (func) func();
  };
  const Ms del = request.start ? std::max(request.delay, 1ms) : request.delay;
  if (turnsHead) rotateObj({.obj = bp.body, .v1 = turn, .dur = request.dur, .del = del});
  moveXY({.obj = bp.eyeL.iris, .x = left.x, .y = left.y, .dur = request.dur, .del = del});
  // The right iris alone carries `start` and `func`, so each is called once per glance.
  moveXY({.obj = bp.eyeR.iris,
          .x = right.x,
          .y = right.y,
          .dur = request.dur,
          .del = del,
          .start = request.start,
          .func = arrived});
}

}  // namespace wz
