/*
 * Runs transitions on a simulated clock and records when their callbacks fire. Each noteTime()
 * callback appends the current time to one shared list, so a single comparison checks order,
 * moment and number of calls, and an empty list proves that nothing fired.
 */
#include "foundation/improvedTrans.h"

#include <gmock/gmock.h>

#include "foundation/common/transitionSlots.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class ImprovedTransTest : public testing::Test, protected TestRuntime {
 protected:
  Callback noteTime() {
    return [this] { times.push_back(runtime.now()); };
  }

  ImprovedTrans trans;
  Group& obj = stage.add<Group>();
  std::vector<Ms> times;
};

TEST_F(ImprovedTransTest, ReportsItsStartAFractionAndItsEndOnceEach) {
  obj.setX(20);
  trans.to(obj, {.x = 100,
                 .delta = true,
                 .time = 1s,
                 .delay = 190ms,
                 .transition = Ease::outElastic,
                 .onStart = noteTime(),
                 .onFrac = {{0.5f, noteTime()}},
                 .onComplete = noteTime()});
  // A fraction beyond the end is never reached, so this callback must add no time to the list.
  trans.to(obj, {.onFrac = {{1.5f, noteTime()}}});
  hand.wait(2s);
  // The delay of 190ms ends within a step and is reported at 200ms. The fraction is one of time,
  // not of value: outElastic passes half its way much earlier, but the report comes at 200 + 500.
  EXPECT_THAT(times, testing::ElementsAre(200ms, 700ms, 1200ms));
  EXPECT_EQ(obj.x(), 120);
}

TEST_F(ImprovedTransTest, CanBePausedAndSpedUp) {
  const auto tween = trans.to(obj, {.y = 100, .time = 1s, .onComplete = noteTime()});
  hand.wait(400ms);
  trans.pauseAll();
  hand.wait(2s);
  EXPECT_FLOAT_EQ(obj.y(), 40);
  trans.resumeAll();
  tween->timeScale = 2;
  hand.wait(1s);
  // After 400ms of progress and 2s of pause, the remaining 600ms run at double speed: 2400 + 300 =
  // 2700.
  EXPECT_THAT(times, testing::ElementsAre(2700ms));
}

TEST_F(ImprovedTransTest, FromJumpsAwayAndComesBack) {
  Mask& mask = obj.setMask("zImages/mask.jpg");
  mask.pose.position.x = 10;
  trans.from(obj, {.maskX = 50, .delta = true});
  trans.from(obj, {.alpha = 0});
  // The stage has no mask, so this must be harmless.
  trans.from(stage, {.maskY = 50});
  // The jump happens within the call, before any step: 10 + 50 = 60.
  EXPECT_EQ(mask.pose.position.x, 60);
  EXPECT_EQ(obj.alpha(), 0);
  hand.wait(600ms);
  EXPECT_EQ(mask.pose.position.x, 10);
  EXPECT_EQ(obj.alpha(), 1);
}

TEST_F(ImprovedTransTest, StopsWithItsSlotItsObjectOrItsOwnCallback) {
  storeTrans(obj, moveTransIndex, trans.to(obj, {.x = 100, .onComplete = noteTime()})->handle);
  cancelTrans(obj, moveTransIndex);
  Group& doomed = stage.add<Group>();
  trans.to(doomed, {.delay = 50ms, .onStart = noteTime()});
  doomed.remove();
  // Even with no duration, a transition cancelled from its own onStart must neither set y nor go
  // on to onComplete.
  trans.to(obj,
           {.y = 100, .time = 0ms, .delay = 700ms, .onStart = [this] { trans.cancelAll(); }, .onComplete = noteTime()});
  hand.wait(1s);
  EXPECT_EQ(obj.position(), Vec2{});
  EXPECT_TRUE(times.empty());
}

}  // namespace
}  // namespace wz
