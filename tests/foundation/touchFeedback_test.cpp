/*
 * Presses, slides and lifts a simulated hand over buttons with touch feedback, and reads the
 * effect from their scale, which is 1.2 when pressed and 1 at rest.
 */
#include "foundation/common/touchFeedback.h"

#include <gtest/gtest.h>

#include "runtime/display/shapes.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class TouchFeedbackTest : public testing::Test, protected TestRuntime {
 protected:
  Rect& addButton(Vec2 position, TouchFeedback feedback = {}) {
    auto& button = stage.add<Rect>(200, 200);
    button.setPosition(position);
    addTouchFeedback(button, std::move(feedback));
    return button;
  }

  static constexpr Vec2 kLeft{300, 300};
  static constexpr Vec2 kRight{900, 300};
};

TEST_F(TouchFeedbackTest, AButtonReleasedOffItsEdgeSpringsBackAndTheOthersStillWork) {
  int releases = 0;
  const Rect& left = addButton(kLeft, {.addCustomRelease = [&] { ++releases; }});
  const Rect& right = addButton(kRight);
  hand.press(kLeft);
  hand.slide(kLeft, kRight, 1s);
  // The pointer is over the other button by now, but the press still belongs to this one.
  EXPECT_EQ(left.xScale(), 1.2f);
  hand.lift(kRight);
  hand.press(kRight);
  hand.wait(1s);
  EXPECT_EQ(left.xScale(), 1);
  EXPECT_EQ(right.xScale(), 1.2f);
  EXPECT_EQ(releases, 1);
}

TEST_F(TouchFeedbackTest, APulseNeedsNoReleaseAndDoesNotKeepThePointer) {
  const Rect& left = addButton(kLeft, {.pressReleaseTogether = true});
  const Rect& right = addButton(kRight, {.instant = true});
  hand.press(kLeft);
  // The pulse must reach its full size within 170 ms, then return to 1 while the finger is still
  // down.
  EXPECT_TRUE(hand.waitUntil([&] { return left.xScale() == 1.2f; }, 170ms));
  hand.wait(1s);
  EXPECT_EQ(left.xScale(), 1);
  hand.lift(kLeft);
  hand.press(kRight);
  // No time passes after the press, so an instant button must have its full scale at once.
  EXPECT_EQ(right.xScale(), 1.2f);
}

TEST_F(TouchFeedbackTest, ARefusedPressShowsNothingButStillCoversWhatIsBelow) {
  const Rect& below = addButton(kLeft, {.instant = true});
  // Added later, so it lies on top. Its refused press leaves its scale at 1, without taking up
  // normalSc, yet the button below gets no touch.
  const Rect& cover =
      addButton(kLeft, {.normalSc = 3, .disableTouchesBelow = true, .beganCondition = [] { return false; }});
  hand.press(kLeft);
  EXPECT_EQ(below.xScale(), 1);
  hand.lift(kLeft);
  hand.wait(200ms);
  EXPECT_EQ(cover.xScale(), 1);
}

}  // namespace
}  // namespace wz
