// Expressions that blink, weep and spin. The numbers are the choreography: units, degrees and scales.
#include <array>
#include <utility>

#include "characters/anims/expression.h"
#include "characters/anims/motions.h"
#include "foundation/common/loops.h"
#include "runtime/core/random.h"

namespace wz::motions {
namespace {

constexpr EyeShape kPleadingEye{.minY = 3, .neutralY = 2, .lid = EyeLid{16, -23}};
constexpr MouthPose kPuffedMouth{.y = 40};

// Squeezes only the white of the eye, in height. It runs in the slot that showFaceAfter() waits
// in, so the two cannot be used on the left eye at once.
void blink(const CharEye& eye, float tallest, Ms dur, int times) {
  scaleLoop({.obj = eye.white,
             .transIndex = CharEye::kWhiteScaleSlot,
             .parentLvl = 1,
             .v1 = 0.4f,
             .v2 = tallest,
             .dur = dur,
             .times = times,
             .scaleAxis = Axis::y});
}

// New eyes cancel the wait, and the face never comes.
void showFaceAfter(const Expression& e, Ms delay) {
  waitTrans({.obj = e.bp.eyeL, .transIndex = CharEye::kWhiteScaleSlot, .del = delay, .func = [later = e]() mutable {
               later.showFace();
             }});
}

// For a loop's `loopFunc`.
std::function<Loop()> afterMove(int move, Callback func) {
  // The count lives in the closure and goes up with each call. With `move` 12, calls 1 to 11 do
  // nothing, the 12th runs `func`, and later ones only count on. The loop is never cut short from
  // here.
  return [move, func = std::move(func), done = 0]() mutable {
    if (++done == move) func();
    return Loop::goOn;
  };
}

// Only rolls 1 and 2 do anything; the others leave the eyes as they are, so most calls change
// nothing. A peek goes to the upper left, the upper right or straight up.
void peekOrBlink(const Expression& e) {
  const int roll = e.random.range(1, 5);
  if (roll == 1) {
    e.setEyes(kPleadingEye, true);
    const Vec2 target = e.random.pick(
        std::array<Vec2, 3>{{{-500, e.random.between(-500, 0)}, {500, e.random.between(-500, 0)}, {0, -500}}});
    e.anims.followObj({.objX = target.x, .objY = target.y, .withTrans = true});
  } else if (roll == 2) {
    // The shape comes before the blinking, because new eyes clear the slot that the blink runs in.
    // The slightly different durations then let the two eyes drift out of step.
    e.setEyes(kShutEye, true);
    blink(e.bp.eyeL, 0.8f, 80ms, 15);
    blink(e.bp.eyeR, 0.8f, 72ms, 15);
  }
}

}  // namespace

// With something to blame, it glares at that for a second before the tears come.
bool brinkOfTears(Expression& e) {
  // Nothing to glare at: start() goes straight on to the face.
  if (!e.options.obj) return true;
  constexpr EyeShape kGlaringEye{.eyeX = 35, .minY = 4, .maxY = 4, .neutralY = 4, .lid = EyeLid{12, 20}};
  // showFace() normally sets this, but it is more than a second away, and idle steps must hold
  // back during the glare too.
  e.anims.animating = true;
  if (!e.options.keepBody) e.anims.resetBody();
  // Keeps the later showFace() from straightening the body and so losing the head's turn towards
  // the object. It has to be set before showFaceAfter() copies the expression.
  e.options.keepBody = true;
  e.bp.mouth.setMouthShape({.y = 47, .scale = {1.8f, 1.8f}}, e.options.mouthInstant);
  e.setEyes(kGlaringEye, true);
  e.anims.followObj({.obj = e.options.obj, .withTrans = true});
  // Queued after setEyes(), which would cancel it. Adding the time of the face change leaves a
  // full second of finished glare.
  showFaceAfter(e, kFaceChangeTime + 1000ms);
  return false;
}

void sob(const Expression& e) {
  constexpr Ms kSobTime = 50ms;
  constexpr int kSobs = 23;
  blink(e.bp.eyeL, 1.2f, kSobTime, kSobs);
  blink(e.bp.eyeR, 1.2f, kSobTime, kSobs);
  rotateLoop({.obj = e.bp.body, .v1 = 5, .v2 = -5, .dur = kSobTime, .decr = 0.5f});
  const auto wailAgain = [e] {
    // Turns the last character of the first sound's name into a number: '3' gives 3. A muted
    // expression has an empty name, and so no second cry.
    if (!e.soundPlayed.empty()) e.say({{"cry", 1, {e.soundPlayed.back() - '0'}}});
  };
  scaleLoop({.obj = e.bp.mouth,
             .v1 = 0.8f,
             .v2 = 1,
             .dur = kSobTime,
             .times = kSobs,
             .startValue = 1,
             .loopFunc = afterMove(12, wailAgain),
             .func = [e] { e.handOn(Feeling::sad); }});
}

// The left spiral alone carries the ending, so the next expression is started once. The pulses of
// 150 and 135 ms keep the eyes from throbbing in unison.
void reel(const Expression& e) {
  const auto spin = [](CharEye& eye, Ms pulseTime, Callback func) {
    DisplayObject& spiral = eye.variant(EyeWhite::dizzy);
    rotateObj({.obj = spiral,
               .transIndex = CharEye::kSpiralSlot,
               .parentLvl = 2,
               .v1 = spiral.rotation() + 4 * 360,
               .dur = 3200ms,
               .ease = Ease::outQuad,
               .func = std::move(func)});
    scaleLoop(
        {.obj = eye, .v1 = 1, .v2 = 1.32f, .dur = pulseTime, .times = 11, .restoreToScaleX = 1, .restoreToScaleY = 1});
  };
  spin(e.bp.eyeL, 150ms, [e] {
    using enum Feeling;
    e.handOn(e.random.pick(std::array{embarrassed, silly, relieved, daaLine, sleepy}));
  });
  spin(e.bp.eyeR, 135ms, {});
  rotateLoop({.obj = e.bp.mouth,
              .v1 = -6,
              .v2 = 6,
              .dur = 120ms,
              .times = 11,
              .restoreToRot = 0,
              .loopFunc = afterMove(2, [e] {
                e.say({{"dizzy", 4}, {"funny9"}, {"effort2"}, {"he4"}});
              })});
  if (!e.options.bodyStill) rotateLoop({.obj = e.bp.body, .v1 = 13, .v2 = -13, .dur = 150ms, .decr = 2});
}

bool holdBreath(Expression& e) {
  e.anims.animating = true;
  e.anims.resetBody();
  // Only the delay and `func` survive; everything else the caller asked for returns to its
  // default. The body has just been reset, hence `keepBody` for the later showFace().
  e.options = {.keepBody = true, .delay = e.options.delay, .func = e.options.func};
  if (e.options.delay <= 0ms) return true;
  // The face stays for now, but the end of the expression that it belongs to must not come.
  cancelAllTrans(e.bp.mouth);
  // This wait sits on the left eye, so clearing the mouth does not touch it, and a new mouth shape
  // alone would not stop it.
  showFaceAfter(e, e.options.delay);
  return false;
}

void puff(const Expression& e) {
  // Runs from the loop on the mouth's scale. About every second time the mouth also shifts, to a
  // height between 35 and 60.
  const auto fidget = [e] {
    if (e.random.oneIn(2))
      moveXY({.obj = e.bp.mouth, .y = kPuffedMouth.y + e.random.between(-5, 20), .dur = kFaceChangeTime});
    peekOrBlink(e);
    return Loop::goOn;
  };
  scaleLoop({.obj = e.bp.mouth,
             .v1 = 0.3f,
             .v2 = 1,
             .dur = 150ms,
             .times = e.random.range(10, 40),
             .startValue = 1,
             .loopFunc = fidget,
             .func = [e] {
               // Puts the mouth back to its own height of 40 after the shifts. end() comes last,
               // as its `func` may already bring the next face.
               e.bp.mouth.setMouthShape(kPuffedMouth);
               e.setEyes(kPleadingEye);
               e.end();
             }});
}

}  // namespace wz::motions
