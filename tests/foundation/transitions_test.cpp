/*
 * Runs moves, turns, fades, loops and timers on one object and checks where it ends, how long it
 * took and which callbacks ran. Each motion sits in a numbered slot of the object that holds it,
 * and a new motion in the same slot replaces the old one without calling its func. Callbacks add
 * words to one list and loops add the value at the end of each leg to another, so both show order
 * as well as number. Most tests run until no tween is left; those with endless loops wait for a
 * fixed time.
 */
#include <gmock/gmock.h>

#include "foundation/common/loops.h"
#include "foundation/common/objectTimers.h"
#include "runtime/anim/tweens.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using testing::ElementsAre;

class TransitionsTest : public testing::Test, protected TestRuntime {
 protected:
  // The callback keeps the bare pointer, so the word must outlive it, as a string literal does.
  Callback note(const char* word) {
    return [this, word] { calls.emplace_back(word); };
  }

  // Runs until nothing moves, and answers how many milliseconds that took.
  int runOut() {
    const Ms start = runtime.now();
    // A motion that never ends fails here after 20 s instead of hanging the test.
    EXPECT_TRUE(hand.waitUntil([this] { return runtime.tweens().count() == 0; }, 20s));
    return static_cast<int>((runtime.now() - start).count());
  }

  // Takes the getter to read, so that one recorder serves both position and rotation, and lets the
  // loop go on.
  std::function<Loop()> recordLegs(float (DisplayObject::*value)() const) {
    return [this, value] {
      legs.push_back((obj.*value)());
      return Loop::goOn;
    };
  }

  Group& holder = stage.add<Group>();
  Group& obj = holder.add<Group>();
  std::vector<std::string> calls;
  std::vector<float> legs;
};

TEST_F(TransitionsTest, AMotionReplacesOnlyTheOneInItsSlot) {
  moveXY({.obj = obj, .x = 900, .func = note("replaced")});
  moveXY({.obj = obj, .transIndex = moveYTransIndex, .y = 50, .dur = 100ms, .func = note("other slot")});
  moveXY({.obj = obj, .x = 100, .dur = 200ms, .func = [this] {
            // The slot is already free when func runs, so the motion chained here is not taken for
            // the old one and cancelled.
            EXPECT_FALSE(transActive(obj, moveTransIndex));
            moveXY({.obj = obj, .x = -30, .func = note("chained")});
          }});
  runOut();
  EXPECT_EQ(obj.position(), (Vec2{-30, 50}));
  EXPECT_THAT(calls, ElementsAre("other slot", "chained"));
}

TEST_F(TransitionsTest, StartComesAtOnceOrAfterTheDelayAndMayCancelItsMotion) {
  gradualAlpha({.obj = obj, .v1 = 0, .dur = 1s, .start = note("at once")});
  // With no delay, start runs inside the call itself, before any time has passed.
  EXPECT_THAT(calls, ElementsAre("at once"));
  moveXY({.obj = obj, .x = 100, .del = 300ms, .start = [this] { cancelAllTrans(obj); }, .func = note("never")});
  waitTrans({.obj = obj, .del = 100ms, .func = note("waited")});
  waitTrans({.obj = obj, .transIndex = ownTransIndex(1), .del = 400ms, .func = note("never")});
  // At 300 ms the delayed start cancels all motions of the object, including its own, the 1 s fade
  // and the 400 ms wait. The x therefore stays 0.
  EXPECT_EQ(runOut(), 300);
  EXPECT_EQ(obj.x(), 0);
  EXPECT_THAT(calls, ElementsAre("at once", "waited"));
}

TEST_F(TransitionsTest, EachOperationMeasuresSpeedInItsOwnUnits) {
  const std::vector<std::pair<std::function<void(DisplayObject&)>, int>> cases{
      {[](auto& o) { moveXY({.obj = o, .x = 300, .y = 400, .spd = 50}); }, 1000},
      {[](auto& o) { moveXY({.obj = o, .x = 300}); }, 500},
      {[](auto& o) { scaleObj({.obj = o, .xSc = 1.3f, .ySc = 1.4f, .spd = 1}); }, 500},
      {[](auto& o) { scaleObj({.obj = o, .sc = 2}); }, 300},
      {[](auto& o) { scaleObj({.obj = o}); }, 0},
      {[](auto& o) { rotateObj({.obj = o, .v1 = -90, .spd = 10}); }, 900},
      {[](auto& o) { gradualAlpha({.obj = o, .v1 = -5, .spd = 2}); }, 500},
      {[](auto& o) { alphaLoop({.obj = o, .v1 = 0.5f, .v2 = 1, .spd = 1, .times = 2}); }, 1000},
      {[](auto& o) { scaleLoop({.obj = o, .v1 = 1.2f, .v2 = 1, .spd = 5, .times = 1}); }, 400},
      {[](auto& o) { moveXLoop({.obj = o, .v1 = 0, .v2 = 40, .times = 0, .restoreToX = 0}); }, 300 + 400}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case gets a fresh group, since the time depends on the values the object starts from.
    cases[i].first(stage.add<Group>());
    EXPECT_EQ(runOut(), cases[i].second) << "case " << i;
  }
}

TEST_F(TransitionsTest, AnAncestorCanHoldAPartsMotion) {
  moveXY({.obj = obj, .parentLvl = 1, .x = 100, .func = note("cancelled")});
  // Level 1 hands the slot to holder, so cancelling there stops the part's motion. Level 3 is not
  // held by holder, and its motion runs to the end.
  rotateObj({.obj = obj, .parentLvl = 3, .v1 = 10, .dur = 100ms, .func = note("unheld")});
  EXPECT_TRUE(transActive(holder, moveTransIndex));
  EXPECT_FALSE(transActive(obj, moveTransIndex));
  cancelAllTrans(holder);
  runOut();
  EXPECT_THAT(calls, ElementsAre("unheld"));
}

TEST_F(TransitionsTest, NothingStartsOnAnObjectThatIsGone) {
  const Ref<Group> gone = obj;
  obj.remove();
  moveXY({.obj = obj, .x = 1, .start = note("never")});
  scaleObj({.obj = obj, .sc = 2, .start = note("never")});
  hand.step();
  rotateLoop({.obj = gone, .start = note("never")});
  EXPECT_TRUE(calls.empty());
  // Of the three calls, moveXY alone leaves a line in the log; the other two are dropped silently.
  EXPECT_THAT(log, ElementsAre("moveXY: called on removed object!"));
}

TEST_F(TransitionsTest, ALoopCountsLegsThenRestores) {
  moveYLoop({.obj = obj,
             .v1 = 2,
             .v2 = -8,
             .del = 100ms,
             .times = 4,
             .startValue = 1,
             .restoreToY = 0,
             .start = note("start"),
             .loopFunc = recordLegs(&DisplayObject::y),
             .func = note("end")});
  runOut();
  // From 0 the farther end is -8, but startValue 1 sends the loop to v1 first.
  EXPECT_THAT(legs, ElementsAre(2, -8, 2, -8));
  EXPECT_EQ(obj.y(), 0);
  EXPECT_THAT(calls, ElementsAre("start", "end"));
}

TEST_F(TransitionsTest, ALoopSetsOutForTheFartherEndAndOnlySomeAreEased) {
  moveXLoop({.obj = obj, .v1 = -100, .v2 = 100, .dur = 1s, .ease = Ease::inQuad});
  moveYLoop({.obj = obj, .v1 = -100, .v2 = 10, .dur = 1s, .ease = Ease::inQuad});
  scaleLoop({.obj = obj, .v1 = 1, .v2 = 3, .dur = 1s, .scaleAxis = Axis::y});
  hand.wait(500ms);
  // Halfway through 1 s, x is at 50 because this loop moves evenly in spite of its ease. y heads
  // for the farther end, -100, and inQuad puts it at a quarter of the way, -25.
  EXPECT_EQ(obj.position(), (Vec2{50, -25}));
  EXPECT_EQ(obj.pose().scale, (Vec2{1, 2}));
}

TEST_F(TransitionsTest, AWobbleDiesAway) {
  rotateLoop({.obj = obj,
              .v1 = 2,
              .v2 = -2,
              .times = 1,
              .startValue = 1,
              .decr = 1,
              .restoreToRot = 7,
              .loopFunc = recordLegs(&DisplayObject::rotation),
              .func = note("end")});
  runOut();
  // Both ends shrink by decr after each pair of legs, until a pair at 0 ends the loop. times does
  // not cut this short.
  EXPECT_THAT(legs, ElementsAre(2, -2, 1, -1, 0, 0));
  EXPECT_EQ(obj.rotation(), 7);
  EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(TransitionsTest, LoopFuncCanExitCancelOrRemove) {
  const auto exitLoop = [] { return Loop::exitLoop; };
  rotateLoop({.obj = obj, .v2 = 5, .restoreToRot = 0, .loopFunc = exitLoop, .func = note("rotated")});
  scaleLoop({.obj = obj, .v1 = 1, .v2 = 2, .restoreToScaleX = 1, .loopFunc = exitLoop, .func = note("scaled")});
  moveXLoop({.obj = obj,
             .v2 = 10,
             .loopFunc = [this] { return cancelTrans(obj, moveXTransIndex), Loop::goOn; },
             .func = note("never")});
  Group& doomed = stage.add<Group>();
  alphaLoop({.obj = doomed, .loopFunc = [&] { return doomed.remove(), Loop::exitLoop; }, .func = note("never")});
  runOut();
  // exitLoop calls func but skips the restore, so the rotation stays at 5 and the scale at 2.
  EXPECT_EQ(obj.rotation(), 5);
  EXPECT_EQ(obj.pose().scale, (Vec2{1, 2}));
  EXPECT_THAT(calls, ElementsAre("rotated", "scaled"));
}

TEST_F(TransitionsTest, ALoopsLastMotionRunsOnOnlyWhenAskedTo) {
  for (const bool runsOn : {false, true}) {
    // loopFunc starts a new scaling and then leaves the loop. By default the end of the loop
    // cancels that scaling and the scale stays 2; with the flag it runs on to 0.5.
    scaleLoop({.obj = obj, .v1 = 2, .v2 = 2, .dontCancelTransAtEnd = runsOn, .loopFunc = [this] {
                 scaleObj({.obj = obj, .sc = 0.5f});
                 return Loop::exitLoop;
               }});
    runOut();
    EXPECT_EQ(obj.xScale(), runsOn ? 0.5f : 2);
  }
}

TEST_F(TransitionsTest, APendulumSwingsInQuarters) {
  swingLoop(
      {.obj = obj, .v1 = -13, .center = 2, .dur = 100ms, .times = 2, .loopFunc = note("out"), .func = note("end")});
  for (int quarter = 0; quarter < 8; ++quarter) {
    hand.wait(100ms);
    legs.push_back(obj.rotation());
  }
  // Each swing has four quarters of dur, through the centre at 2 between -13 and 13. loopFunc runs
  // at the outer points, four times in two swings.
  EXPECT_THAT(legs, ElementsAre(-13, 2, 13, 2, -13, 2, 13, 2));
  EXPECT_THAT(calls, ElementsAre("out", "out", "out", "out", "end"));
}

TEST_F(TransitionsTest, ASpinWaitsOnceAndGoesOnUntilCancelled) {
  rotateInfinitely({.obj = obj, .dur = 400ms, .del = 200ms, .start = note("start")});
  hand.wait(1200ms);
  cancelTrans(obj, rotTransIndex);
  hand.wait(1s);
  // After the 200 ms delay 1000 ms remain, which is 2.5 turns of 400 ms. A delay before each turn
  // would give less, and the angle is not wrapped at 360.
  EXPECT_EQ(obj.rotation(), -900);
  EXPECT_THAT(calls, ElementsAre("start"));
}

TEST_F(TransitionsTest, TimersAndSlotsAreCancelledSeparately) {
  startRepeatingTimer(obj, 100ms, note("tick"));
  cancelAllTrans(obj);
  waitTrans({.obj = obj, .del = 500ms, .func = note("waited")});
  hand.wait(200ms);
  cleanTimers(obj);
  startTimer(obj, 100ms, note("new"));
  hand.wait(1s);
  // The ticks at 100 and 200 ms show that cancelAllTrans spares timers, and "waited" at 500 ms
  // shows that cleanTimers spares motions.
  EXPECT_THAT(calls, ElementsAre("tick", "tick", "new", "waited"));
}

}  // namespace
}  // namespace wz
