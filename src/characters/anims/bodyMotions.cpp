// Expressions that bob, rock and work the mouth. The numbers are the choreography: units, degrees and scales.
#include <array>
#include <utility>

#include "characters/anims/expression.h"
#include "characters/anims/motions.h"
#include "foundation/common/loops.h"
#include "runtime/core/random.h"

namespace wz::motions {
namespace {

constexpr Ms kQuiverTime = 60ms;

// Between two heights, first to `from`, and back to rest. It is held in the slot that a body reset takes.
void bob(const Expression& e, float from, float to, Ms dur, int times, Callback func = {}) {
  moveYLoop({.obj = e.bp.body,
             .transIndex = moveTransIndex,
             .v1 = from,
             .v2 = to,
             .dur = dur,
             .times = times,
             .startValue = 1,
             .restoreToY = 0,
             .func = std::move(func)});
}

void shudder(const Expression& e, Callback func) { bob(e, -5, 5, kQuiverTime, 7, std::move(func)); }

// Ever less, until it is still. A rolled-up character does not rock.
void rock(const Expression& e, float degrees) {
  if (e.bp.bodyState() != BodyState::oval) return;
  rotateLoop({.obj = e.bp.body, .v1 = degrees, .v2 = -degrees, .dur = kQuiverTime, .startValue = 1, .decr = 1});
}

// Nothing waits for this loop: it has no callback, and the expression's end is timed elsewhere.
void throbMouth(const Expression& e) {
  scaleLoop({.obj = e.bp.mouth, .v1 = 1, .v2 = 0.8f, .dur = kQuiverTime, .times = 7});
}

// Ends the expression by way of the mouth, once it has held and then settled at `mouthScale`. The
// callbacks here capture `e` by value, because they run after the function that was given the
// reference has returned.
void calmDown(const Expression& e, float mouthScale) {
  scaleObj({.obj = e.bp.mouth, .sc = mouthScale, .dur = 50ms, .del = kHoldTime, .func = [e] { e.endLookingAhead(); }});
}

void shudderAndEnd(const Expression& e) {
  // The draw decides between ending as soon as the shudder is over and letting the mouth settle
  // first.
  shudder(e, [e] { e.random.oneIn(2) ? e.end() : calmDown(e, 0.7f); });
}

// A quick look to the side that it was not looking to.
void checkBehind(const Expression& e) {
  constexpr EyeShape kWaryEye{.eyeX = 42, .maxY = 4, .neutralY = -2, .lid = EyeLid{-16, -13}};
  // An iris to the right of its rest position sends the look left; one at rest or to the left of
  // it sends it right.
  const Gaze side = e.bp.eyeL.iris.x() > e.bp.eyeL.irisRest().x ? Gaze::left : Gaze::right;
  e.setEyes(kWaryEye, false, [&anims = e.anims, side] {
    anims.followObj({.objX = side,
                     .objY = 0.f,
                     .withTrans = true,
                     .dur = 70ms,
                     .delay = 200ms,
                     .func = [&anims] { anims.followObj({.withTrans = true, .delay = 120ms, .ignoreHead = true}); },
                     .ignoreHead = true});
  });
}

// Eyes, body and mouth share one delay of 160 ms so that they let go together. The mouth is done
// at 260 ms, the eyes at 310 and the body at 360, and the smile follows the mouth by 380 ms, at
// about 640, when all of them are still.
void breatheOut(const Expression& e) {
  constexpr Ms kHeldBreath = 160ms;
  for (CharEye* eye : {&e.bp.eyeL, &e.bp.eyeR}) {
    scaleObj({.obj = eye->white,
              .transIndex = CharEye::kWhiteScaleSlot,
              .parentLvl = 1,
              .sc = 1,
              .dur = 150ms,
              .del = kHeldBreath});
  }
  moveXY({.obj = e.bp.body, .y = 10, .dur = 200ms, .del = kHeldBreath, .ease = Ease::inQuad});
  const auto smile = [e] {
    e.bp.mouth.setMouthShape({.shape = MouthShape::happy, .scale = {0.7f, 0.7f}}, e.options.mouthInstant);
    e.endLookingAhead();
  };
  scaleObj({.obj = e.bp.mouth, .sc = 1, .dur = 100ms, .del = kHeldBreath, .func = [e, smile] {
              e.lookAtTarget();
              e.after(380ms, smile);
            }});
}

}  // namespace

// The end is timed on its own, so the expression also finishes when the bob is switched off.
void bounce(const Expression& e) {
  if (e.options.bounce) bob(e, 8, -2, kQuiverTime, 4);
  e.endAfter(kHoldTime);
}

// The mouth alone leads to the end; the rocking and the jumping run beside it and are not waited
// for.
void rejoice(const Expression& e) {
  if (e.options.loopHead == true) rotateLoop({.obj = e.bp.body, .v1 = 9, .v2 = -9, .dur = 120ms, .times = 3});
  scaleObj({.obj = e.bp.mouth, .sc = 1, .dur = 150ms, .func = [e] { e.endAfter(kHoldTime); }});
  if (e.options.jump == true && e.anims.canJump(e.options)) bob(e, -13, 7, 90ms, 6);
}

// Rolls 1 and 2 out of 20 pass into another feeling, and 3 to 20 calm down in the usual way.
void gasp(const Expression& e) {
  shudder(e, [e] {
    // Now and then it feels silly about it, or is glad of it.
    const int roll = e.random.range(1, 20);
    if (roll <= 2) {
      return e.after(kHoldTime, [e, roll] {
        // This path does not go through `end`, so it clears the flag and calls the caller's
        // callback itself, the latter after the next feeling has been asked for.
        e.anims.animating = false;
        e.anims.be(roll == 1 ? Feeling::embarrassed : Feeling::happy);
        if (e.options.func) e.options.func();
      });
    }
    const std::optional<SurpriseType> type = e.options.type;
    // An absent type matches neither case and gives 0.7.
    calmDown(e, type == SurpriseType::mouthSmile ? 0.6f : type == SurpriseType::mouthWide ? 0.8f : 0.7f);
  });
}

void sigh(const Expression& e) {
  moveXY({.obj = e.bp.body, .y = -11, .dur = 220ms, .ease = Ease::outQuad, .func = [e] { breatheOut(e); }});
}

void tremble(const Expression& e) {
  rock(e, e.options.jump == true ? 9 : 4);
  e.bp.mouth.setScale(0.6f);
  throbMouth(e);
  rotateLoop({.obj = e.bp.mouth, .v1 = -2, .v2 = 10, .dur = 70ms, .times = 6, .func = [e] {
                // A caller with a callback gets a plain end; without one the character is handed
                // on to the simple feeling. The 740 ms leave room for the look behind, whose way
                // back starts some 200 + 70 + 120 = 390 ms after the eyes are set.
                e.after(740ms, [e] { e.options.func ? e.end() : e.handOn(Feeling::simple); });
                checkBehind(e);
              }});
}

void shiver(const Expression& e) {
  throbMouth(e);
  e.bp.mouth.setX(0);
  moveYLoop({.obj = e.bp.mouth,
             .transIndex = moveTransIndex,
             .v1 = 48,
             .v2 = 52,
             .dur = kQuiverTime,
             .del = 220ms,
             .times = 11});
  // Rocking turns the body while the shudder moves it up and down, so the two can run at once. The
  // shudder is the one that leads to the end.
  rock(e, 6);
  shudderAndEnd(e);
}

void fume(const Expression& e) {
  if (e.options.jump == true) rock(e, 6);
  shudderAndEnd(e);
}

// `relax` is the second half, run when the mouth has opened. The steps add up to 100 + 70 to open,
// 170 + 50 to ease back and 200 to rest, so about 590 ms pass before the end.
void strain(const Expression& e) {
  const auto relax = [e] {
    scaleObj({.obj = e.bp.mouth,
              .sc = e.random.pick(std::array{0.6f, 0.7f, 0.8f, 0.9f}),
              .dur = 50ms,
              .del = 170ms,
              .func = [e] { e.after(200ms, [e] { e.endLookingAhead(); }); }});
  };
  scaleObj({.obj = e.bp.mouth, .sc = 1.4f, .dur = 70ms, .del = 100ms, .func = relax});
}

void stare(const Expression& e) {
  moveXY({.obj = e.bp.body, .y = -8, .dur = 160ms, .ease = Ease::outQuad, .func = [e] {
            // The drop waits 120 ms and takes 200, so the body is back at rest at 320 ms, 60 ms
            // before the expression ends.
            moveXY({.obj = e.bp.body, .y = 0, .dur = 200ms, .del = 120ms, .ease = Ease::inQuad});
            e.endAfter(380ms);
          }});
}

}  // namespace wz::motions
