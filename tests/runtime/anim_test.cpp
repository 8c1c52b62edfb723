/*
 * Drives tweens and timers through a runtime stepped by hand, with one stage object as their
 * target, and checks start values, cancellation and long-run timing. Thirty steps make a second,
 * so step counts and durations in a test have to change together. The easing curves need no
 * runtime and are checked as plain functions.
 */
#include <gtest/gtest.h>

#include "runtime/anim/timers.h"
#include "runtime/anim/tweens.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

struct Anim : testing::Test, TestRuntime {
  DisplayObject& object = stage.add<DisplayObject>();
  Tweens& tweens = runtime.tweens();
};

TEST_F(Anim, ATweenReadsItsStartWhenItsDelayEnds) {
  bool done = false;
  const Handle tween = tweens.to(object, {.x = 300, .time = 200ms, .delay = 100ms, .onComplete = [&] { done = true; }});
  hand.step(2);
  object.setX(100);
  // Six steps in, 200 ms have passed: the delay and half of the glide. So x is midway between 300
  // and the 100 written during the delay.
  hand.step(4);
  EXPECT_FLOAT_EQ(object.x(), 200);
  hand.step(3);
  EXPECT_EQ(object.x(), 300);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tween.active());
}

TEST_F(Anim, ACancelledTweenCallsNothingEvenLaterInTheSameTick) {
  Handle second;
  Handle own;
  tweens.to(object, {.time = 0ms, .onComplete = [&] { second.cancel(); }});
  second = tweens.to(object, {.time = 0ms, .onComplete = [] { FAIL(); }});
  // Cancelling in onStart has to stop the tween before it writes x, or x would become 9.
  own = tweens.to(object, {.x = 9, .time = 0ms, .onStart = [&] { own.cancel(); }, .onComplete = [] { FAIL(); }});
  hand.step(2);
  EXPECT_EQ(object.x(), 0);
}

TEST_F(Anim, ARepeatingTimerDoesNotDriftAndMayCancelItself) {
  int fired = 0;
  Handle timer;
  // 50 ms is a step and a half. Rounding each wait up to whole steps would give 75 calls in 5000
  // ms, not 100.
  timer = runtime.timers().every(object, 50ms, [&] {
    if (++fired == 200) timer.cancel();
  });
  hand.wait(5000ms);
  EXPECT_EQ(fired, 100);
  hand.wait(10000ms);
  EXPECT_EQ(fired, 200);
}

TEST(Easing, MatchesThePublishedCurves) {
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {{Ease::outQuad, 0.25f, 0.4375f},    {Ease::inOutCubic, 0.75f, 0.9375f}, {Ease::outInQuad, 0.25f, 0.375f},
               {Ease::outElastic, 0.15f, 1.3536f}, {Ease::outBack, 0.5f, 1.0877f},     {Ease::outBounce, 0.5f, 0.7656f},
               {Ease::inExpo, 0.9f, 0.5f},         {Ease::inOutElastic, 0.5f, 0.5f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(eased(ease, t), expected, 0.001) << static_cast<int>(ease);
}

}  // namespace
}  // namespace wz
