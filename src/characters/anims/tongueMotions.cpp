// Expressions that put out the tongue. A mouth may bring its own numbers for it, or keep it in.
#include <cstddef>
#include <iterator>

#include "characters/anims/expression.h"
#include "characters/anims/motions.h"
#include "foundation/common/loops.h"

namespace wz::motions {
namespace {

// Rotation, the two scales and movement have a slot each. ponder, for one, runs a stretch, a turn
// and a move on the tongue at the same time.
constexpr TransIndex kRotSlot = CharMouth::kTongueRotSlot;
constexpr TransIndex kScXSlot = CharMouth::kTongueScXSlot;
constexpr TransIndex kScYSlot = CharMouth::kTongueScYSlot;
constexpr TransIndex kMoveSlot = CharMouth::kTongueMoveSlot;

// Answers where it starts.
Pose putOutTongue(const Expression& e, const TongueMotion& own, const Pose& usual) {
  // Each number falls back by itself: a mouth that brings only startX still gets the usual y,
  // scale and rotation.
  const Pose start{{own.startX.value_or(usual.position.x), own.startY.value_or(usual.position.y)},
                   {own.startScX.value_or(usual.scale.x), own.startScY.value_or(usual.scale.y)},
                   own.startRot.value_or(usual.rotation)};
  DisplayObject& tongue = e.bp.mouth.tongue();
  tongue.setPosition(start.position);
  tongue.setScale(start.scale.x, start.scale.y);
  tongue.setRotation(start.rotation);
  tongue.skipInterpolation();
  // A mouth that hides its tongue still gets the start pose, and the motions of ponder and clown
  // go on unseen, because the end of the expression hangs on them.
  tongue.setVisible(!own.hide);
  return start;
}

// Across the lips, and in again.
void sweepTongue(const Expression& e, const Pose& start, const TongueMotion& own) {
  DisplayObject& tongue = e.bp.mouth.tongue();
  moveXY({.obj = tongue,
          .transIndex = kMoveSlot,
          .parentLvl = 1,
          .x = own.endX.value_or(-14),
          .y = own.endY.value_or(start.position.y - 2),
          .dur = 170ms});
  rotateObj({.obj = tongue, .transIndex = kRotSlot, .parentLvl = 1, .v1 = 33, .dur = 170ms});
  // Both shrinks begin at 130 ms, while the tongue is still on its way, and end at 230 ms, 60 ms
  // after it has arrived.
  scaleObj(
      {.obj = tongue, .transIndex = kScXSlot, .parentLvl = 1, .xSc = 0.6f * start.scale.x, .dur = 100ms, .del = 130ms});
  scaleObj(
      {.obj = tongue, .transIndex = kScYSlot, .parentLvl = 1, .ySc = 0.1f, .dur = 100ms, .del = 130ms, .func = [e] {
         e.bp.mouth.tongue().setVisible(false);
         // The copy of e keeps the expression usable in callbacks that run long after this
         // function has returned.
         e.after(550ms, [e] { e.handOn(Feeling::confident, true); });
       }});
}

// Where an iris goes: towards the nose from its rest, and up (-1) or down (1) to the end of its reach.
struct IrisMove {
  float inward;
  int height;
  Ms delay;
};

struct DanceStep {
  IrisMove left, right;
};

constexpr Ms kIrisMoveTime = 100ms;
// Each step starts after the right eye's delay plus 100 ms, so the five take 100 + 200 + 200 + 170
// + 170 = 840 ms before strikePose. The left eye may lag: in the fourth step it arrives at 200 ms,
// 30 ms into the fifth, where its delay of 120 ms keeps the two moves apart.
constexpr DanceStep kIrisDance[] = {
    {{11, 0, 0ms}, {11, 0, 0ms}},    {{5, -1, 80ms}, {5, 1, 100ms}}, {{5, 1, 80ms}, {5, -1, 100ms}},
    {{11, 1, 100ms}, {11, 1, 70ms}}, {{6, 0, 120ms}, {6, 0, 70ms}},
};

void moveIris(const CharEye& eye, const IrisMove& move) {
  const Bounds& reach = eye.irisReach();
  const float y = move.height == 0 ? eye.irisRest().y : move.height < 0 ? reach.yMin : reach.yMax;
  // Counted from the rest position and not from where the iris is now, so steps do not add up. The
  // factor outward mirrors the move for the other eye.
  moveXY({.obj = eye.iris,
          .x = eye.irisRest().x - eye.outward * move.inward,
          .y = y,
          .dur = kIrisMoveTime,
          .del = move.delay});
}

void strikePose(const Expression& e) {
  constexpr Ms kPause = 600ms;
  constexpr Ms kTurnTime = 80ms;
  e.bp.mouth.hideTongue(kPause);
  e.anims.followObj(
      {.objX = Gaze::neutral, .objY = Gaze::neutral, .withTrans = true, .delay = kPause, .ignoreHead = true});
  rotateObj({.obj = e.bp.body, .v1 = -10, .dur = kTurnTime, .del = kPause});
  // 600 ms of pause and 80 ms of turning: the end comes as the body reaches its tilt.
  e.endAfter(kPause + kTurnTime);
}

// Paced by the mouth, not by the irises: a look in between must not leave the expression without an end.
void danceIrises(const Expression& e, std::size_t step) {
  if (step == std::size(kIrisDance)) return strikePose(e);
  moveIris(e.bp.eyeL, kIrisDance[step].left);
  moveIris(e.bp.eyeR, kIrisDance[step].right);
  e.after(kIrisDance[step].right.delay + kIrisMoveTime, [e, step] { danceIrises(e, step + 1); });
}

}  // namespace

void ponder(const Expression& e) {
  const TongueMotion& own = e.bp.mouth.entry().traits.tongue.crafty;
  const Pose start = putOutTongue(e, own, {{-5, 3}, {1, 0.4f}, 15});
  // Without a number of its own the length is the x scale of the start, so the usual tongue grows
  // from 0.4 to 1 in y.
  const float length = own.endScY.value_or(start.scale.x);
  DisplayObject& tongue = e.bp.mouth.tongue();
  const auto wag = [e, &tongue, length] {
    scaleLoop({.obj = tongue,
               .transIndex = kScYSlot,
               .parentLvl = 1,
               .v1 = 0.75f * length,
               .v2 = length,
               .dur = 150ms,
               .times = 5,
               .startValue = 1,
               .scaleAxis = Axis::y,
               .func = [e] { e.end(); }});
  };
  scaleObj({.obj = tongue, .transIndex = kScYSlot, .parentLvl = 1, .ySc = length, .dur = 150ms});
  rotateObj({.obj = tongue, .transIndex = kRotSlot, .parentLvl = 1, .v1 = own.endRot.value_or(-18), .dur = 250ms});
  // The wag hangs on this move because it uses the slot of the stretch above: the stretch is over
  // after 150 ms, the move after 250 ms. The wag's func then ends the expression.
  moveXY({.obj = tongue,
          .transIndex = kMoveSlot,
          .parentLvl = 1,
          .x = own.endX.value_or(20),
          .y = own.endY.value_or(-1),
          .dur = 250ms,
          .func = wag});
}

void lick(const Expression& e) {
  // Comes to 2.125; under the 0.4 of the tasty mouth the tongue shows at 0.85.
  static constexpr float kLength = 0.85f / 0.4f;  // makes up for the flattened mouth
  const TongueMotion& own = e.bp.mouth.entry().traits.tongue.tasty;
  if (own.hide) return e.after(1500ms, [e] { e.handOn(Feeling::confident, true); });

  // own refers to the entry of the mouth, which has to outlive this delay and the stretch after
  // it.
  e.after(100ms, [e, &own] {
    const Pose start = putOutTongue(e, own, {{22, -7}, {1.3f, 0.2f}});
    DisplayObject& tongue = e.bp.mouth.tongue();
    // Overrules the start pose, even a rotation the mouth brings: the tongue comes out straight
    // and widens from 1 to start.scale.x, usually 1.3.
    tongue.setXScale(1);
    tongue.setRotation(0);
    scaleObj({.obj = tongue, .transIndex = kScXSlot, .parentLvl = 1, .xSc = start.scale.x, .dur = 80ms});
    scaleObj(
        {.obj = tongue, .transIndex = kScYSlot, .parentLvl = 1, .ySc = kLength, .dur = 80ms, .func = [e, start, &own] {
           sweepTongue(e, start, own);
         }});
  });
}

void clown(const Expression& e) {
  const TongueMotion& own = e.bp.mouth.entry().traits.tongue.silly;
  const Pose start = putOutTongue(e, own, {{4, -8}, {0.75f, 0.5f}, 10});
  const auto wiggle = [&](TransIndex slot, float to, float from, std::optional<Axis> axis) {
    return LoopRequest{.obj = e.bp.mouth.tongue(),
                       .transIndex = slot,
                       .parentLvl = 1,
                       .v1 = to,
                       .v2 = from,
                       .dur = 160ms,
                       .times = 5,
                       .startValue = 1,
                       .scaleAxis = axis};
  };
  // From the usual start of 0.75 by 0.5 the tongue swells to 0.975 by 1.25.
  scaleLoop(wiggle(kScXSlot, 1.3f * start.scale.x, start.scale.x, Axis::x));
  scaleLoop(wiggle(kScYSlot, 2.5f * start.scale.y, start.scale.y, Axis::y));
  rotateLoop(wiggle(kRotSlot, own.endRot.value_or(0), start.rotation, std::nullopt));
  rotateLoop({.obj = e.bp.body, .v1 = 10, .v2 = -10, .dur = 300ms, .startValue = 1});
  // The loops above carry no func, so it is this dance that leads to the end, through strikePose.
  danceIrises(e, 0);
}

}  // namespace wz::motions
