/*
 * Drives drags with a simulated hand, first on a physics body and then on plain display objects.
 * The physics fixture routes the crate's touches to onTouchDrag, and the cases adjust the crate's
 * DragState to vary what a grab does. While a finger holds the crate a joint pulls it, so position
 * checks wait for it to settle and allow a tolerance. Counters for joints, bodies and ended drags
 * show whether a drag has been let go completely.
 */
#include "foundation/common/drag.h"

#include <gtest/gtest.h>

#include "foundation/common/assetFolders.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/testPosition.h"
#include "runtime/anim/timers.h"
#include "runtime/anim/tweens.h"
#include "runtime/audio/mixer.h"
#include "runtime/display/shapes.h"
#include "runtime/physics/physics.h"
#include "support/foundation/testCommon.h"

namespace wz {
namespace {

// A weightless crate in a scrolled level, with a wall 700 units to its right.
class PhysicsDragTest : public testing::Test, protected TestCommon {
 protected:
  // The scroll is split between two parents, x on the chapter and y on the level, so a drag that
  // converts through only one of them ends up in the wrong place.
  static constexpr Vec2 kScroll{-3000, 250};
  static constexpr Vec2 kHome{3600, 500};
  // Where a finger must press to hit the crate at home: (3600 - 3000, 500 + 250) = (600, 750).
  static constexpr Vec2 kOnScreen = kHome + kScroll;

  PhysicsDragTest() {
    runtime.physics().start();
    chapter.setX(kScroll.x);
    level.setY(kScroll.y);
    auto& wall = level.add<Rect>(200, 2000);
    wall.setPosition(kHome + Vec2{700, 0});
    addPhBody({.obj = wall, .isStatic = true, .bounce = 0});

    crate.setPosition(kHome);
    // Without gravity, a change in y can come only from the drag. The free rotation lets later
    // cases see whether a grab restores it.
    addPhBody({.obj = crate, .bounce = 0, .fixRot = false}).setGravityScale(0);
    crate.onTouch(
        [](const TouchEvent& event) { return onTouchDrag(event, {.axis = Axis::x, .keepTransitions = true}); });
    // Counts drags that end by themselves; the cases rely on it staying unchanged for a forced
    // stop, a takeover and a teardown.
    dragState(crate).touchEnd = [this] { ++ends; };
  }

  // Order matters: each object is created inside the one declared before it, and all three exist
  // before the constructor's body uses them.
  Group& chapter = stage.add<Group>();
  Group& level = chapter.add<Group>();
  Rect& crate = level.add<Rect>(200, 200);
  int ends = 0;
};

TEST_F(PhysicsDragTest, FollowsTheFingerSidewaysUntilAWallStopsIt) {
  hand.press(kOnScreen);
  hand.slide(kOnScreen, kOnScreen + Vec2{300, -400}, 300ms);
  hand.wait(1s);
  EXPECT_NEAR(crate.x(), kHome.x + 300, 2);
  // The finger also went up by 400, which the x axis setting must ignore.
  EXPECT_NEAR(crate.y(), kHome.y, 1);

  hand.slide(kOnScreen + Vec2{300, -400}, kOnScreen + Vec2{1200, 0}, 600ms);
  hand.wait(500ms);
  // The wall's left edge is at 700 - 100 = 600 from home and the crate is 100 wide on each side,
  // so it stops at 500 although the finger goes on to 1200.
  EXPECT_NEAR(crate.x(), kHome.x + 500, 6);
}

TEST_F(PhysicsDragTest, KeepsItsSpeedOnReleaseButNotWhenStopped) {
  hand.drag(kOnScreen, kOnScreen - Vec2{300, 0}, 300ms);
  // The finger covers 300 units in 300ms, about -1000 per second; the limit of -700 leaves room
  // for the lag of the joint.
  EXPECT_LT(crate.body()->linearVelocity().x, -700);
  EXPECT_FALSE(crate.body()->isFixedRotation());
  EXPECT_EQ(runtime.physics().numJoints(), 0);
  EXPECT_EQ(ends, 1);

  // The released crate is still moving, so its present place on screen has to be asked for before
  // it can be caught.
  const Vec2 caught = crate.localToContent();
  hand.press(caught);
  hand.slide(caught, caught + Vec2{300, 0}, 300ms);
  forceStopTouch(crate);
  const float stoppedAt = crate.x();
  // The finger is still down after the forced stop, yet neither its move nor its lift may reach
  // the crate or count as an end.
  hand.moveTo(crate.localToContent({50, 0}));
  hand.lift(crate.localToContent({50, 0}));
  EXPECT_EQ(crate.x(), stoppedAt);
  EXPECT_EQ(ends, 1);
}

TEST_F(PhysicsDragTest, TurnsToItsGrabRotation) {
  // Holding for 400ms leaves the crate time to finish turning before its rotation is read.
  const auto grabbedAt = [this](float rotation) {
    crate.setRotation(rotation);
    hand.hold(kOnScreen, 400ms);
    return crate.rotation();
  };
  // By default a grab turns the crate upright by the shortest way, to the nearest full turn: 370
  // goes to 360, not back to 0.
  EXPECT_EQ(grabbedAt(370), 360);
  addPhBody({.obj = crate, .fixRotTouched = false}).setGravityScale(0);
  EXPECT_NEAR(grabbedAt(50), 50, 0.01);

  // The custom type wins even though fixRotTouched is still off. It picks the nearest quarter
  // turn, and the half, 45, goes up to 90.
  dragState(crate).customGrabRotType = GrabRotType::square;
  EXPECT_EQ(grabbedAt(50), 90);
  EXPECT_EQ(grabbedAt(44), 0);
  EXPECT_EQ(grabbedAt(45), 90);
}

TEST_F(PhysicsDragTest, ASecondFingerTakesOverAndTheFirstNoLongerCounts) {
  hand.press(kOnScreen, 1);
  hand.press(kOnScreen, 2);
  // The second press replaces the first finger's joint; two joints would pull the crate both ways.
  EXPECT_EQ(runtime.physics().numJoints(), 1);
  hand.lift(kOnScreen, 1);
  hand.moveTo(kOnScreen + Vec2{200, 0}, 2);
  hand.wait(1s);
  EXPECT_NEAR(crate.x(), kHome.x + 200, 2);
  // The lift of the finger that lost the crate is no end, and the second finger is still down.
  EXPECT_EQ(ends, 0);
}

TEST_F(PhysicsDragTest, TheOwnerMayRefuseOrShiftTheDrag) {
  DragState& drag = dragState(crate);
  drag.touchBeganCondition = [] { return false; };
  hand.drag(kOnScreen, kOnScreen + Vec2{80, 0}, 300ms);
  EXPECT_EQ(crate.position(), kHome);

  drag.touchBeganCondition = nullptr;
  // An offset set in touchBegan already counts for the drag that is just beginning, and it shifts
  // y even though the drag follows only x.
  drag.touchBegan = [&](Vec2) { drag.touchOffsetY = -40; };
  // The move to 0 would start in mid-drag; the finger must win over it, while the fade on the same
  // object runs to its end.
  moveXY({.obj = crate, .x = 0, .del = 100ms});
  gradualAlpha({.obj = crate, .v1 = 0.5f, .dur = 100ms});
  hand.drag(kOnScreen, kOnScreen + Vec2{10, 0}, 1s);
  EXPECT_NEAR(crate.y(), kHome.y - 40, 1);
  EXPECT_NEAR(crate.x(), kHome.x + 10, 2);
  EXPECT_EQ(crate.alpha(), 0.5f);
}

TEST_F(PhysicsDragTest, TearingDownInMidDragLeavesNothingBehind) {
  loadSounds(crate, soundsCommonDir, {{"tick3"}});
  hand.press(kOnScreen);
  hand.moveTo(kOnScreen + Vec2{100, 0});
  ASSERT_GT(playSound(crate, "tick3", {.loops = -1}).channel, 0);
  // This sound is still waiting for its delay at the teardown, and the one above is already
  // playing; both must go.
  playSound(crate, "tick3", {.delay = 1s});
  alphaLoop({.obj = crate, .parentLvl = 2, .v1 = 0.5f, .v2 = 1});
  // Fires every 50ms if it survives, and the slide of 200ms after the teardown gives it time to
  // fail the test.
  startRepeatingTimer(level, 50ms, [] { ADD_FAILURE(); });
  ASSERT_EQ(runtime.physics().numJoints(), 1);

  cleanUpDisplayObjects(chapter);
  EXPECT_EQ(runtime.physics().numBodies(), 0);
  EXPECT_EQ(runtime.physics().numJoints(), 0);
  EXPECT_EQ(runtime.timers().count(), 0);
  EXPECT_EQ(runtime.tweens().count(), 0);
  EXPECT_EQ(runtime.mixer().freeChannels(), Mixer::kNumChannels);
  hand.slide(kOnScreen, {0, 0}, 200ms);
  hand.lift({0, 0});
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(log.empty());
}

TEST(PlainDrag, MovesAnotherObjectWithinLimitsAndRecordsTheStepMade) {
  TestRuntime app;
  auto& list = app.stage.add<Group>();
  auto& handle = app.stage.add<Rect>(400, 400);
  handle.onTouch(
      [&](const TouchEvent& event) { return onTouchDragSimple(event, {.obj = &list, .axis = Axis::y, .yMax = 130}); });
  // The finger moves 150 down but yMax stops the list at 130, and the 850 sideways are dropped.
  // The drag state is kept on the touched handle, not on the list that moves.
  app.hand.drag({50, 50}, {900, 200}, 100ms);
  EXPECT_EQ(list.position(), (Vec2{0, 130}));
  EXPECT_NEAR(dragState(handle).dragMove.y, 30, 0.01);
  EXPECT_FALSE(isDragged(handle));
}

TEST(PlainDrag, TheLayoutAidWorksOnlyInATestBuild) {
  for (const Build build : {Build::release, Build::test}) {
    TestCommon app({}, build);
    auto& rect = app.stage.add<Rect>(400, 400);
    testPosition(rect, app.common.settings, {.ref = {10, 0}, .extraOutput = "sign"});
    app.hand.drag({0, 0}, {100, 50}, 100ms);
    // The reported place is relative to ref: 100 - 10 = 90 and 50 - 0 = 50.
    EXPECT_EQ(app.log.empty() ? "" : app.log.back(), build == Build::test ? "testPosition: x=90, y=50, sign" : "");
  }
}

}  // namespace
}  // namespace wz
