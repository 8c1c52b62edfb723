/*
 * Pins down the edge cases of the small number helpers: halves, negative input, limits, empty
 * ranges and the direction of angles.
 */
#include "foundation/common/numbers.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(Numbers, RotationsRoundHalvesUpOnBothSidesOfZero) {
  // The rule is floor(rot / 90 + 0.5) * 90, so -45 goes up to 0 and -135 up to -90 instead of away
  // from zero.
  for (const auto& [rot, closest] : {std::pair{44.f, 0.f}, {45, 90}, {-45, 0}, {-46, -90}, {-135, -90}, {410, 450}}) {
    EXPECT_EQ(closestRot(rot, 90), closest) << rot;
  }
  // A step of 0 stands for whole turns.
  EXPECT_EQ(closestRot(190, 0), 360);
  EXPECT_EQ(closestNeutralRot(190, 0), 0);
  EXPECT_EQ(closestNeutralRot(-10, 90, true), 0);
  // -80 rounds to -90, and the flag asks for the same angle without a minus: 270.
  EXPECT_EQ(closestNeutralRot(-80, 90, true), 270);
  // The neutral range includes -180 but not 180.
  EXPECT_EQ(neutralizeRotation(180), -180);
  EXPECT_EQ(neutralizeRotation(-180), -180);
  EXPECT_EQ(neutralizeRotation(-190), 170);
}

TEST(Numbers, PositionsWrapFromOne) {
  // Positions run from 1 to 5, so 0 is the last one; -11 gives ((-11 - 1) mod 5) + 1 = 4.
  for (const auto& [position, wrapped] : {std::pair{5, 5}, {7, 2}, {0, 5}, {-1, 4}, {-5, 5}, {-11, 4}}) {
    EXPECT_EQ(normalize(position, 5), wrapped) << position;
  }
}

TEST(Numbers, RangesAreLimitedThenMapped) {
  EXPECT_EQ(twoDistMatch(15, 10, 30, 100, 200), 125);
  EXPECT_EQ(twoDistMatch(15, 10, 30, 100, 200, true), 175);
  EXPECT_EQ(twoDistMatch(99, 10, 30, 100, 200), 200);
  // An empty source range would divide by zero; the middle of the target range is returned
  // instead.
  EXPECT_EQ(twoDistMatch(99, 10, 10, 100, 200), 150);
  EXPECT_EQ(convertColorFrom255(128, 300, -4), (Color{0.502f, 1, 0}));
}

TEST(Numbers, AnglesRunClockwiseOnScreen) {
  EXPECT_FLOAT_EQ(angleBetweenPoints({5, 5}, {5, 9}), 0);
  EXPECT_FLOAT_EQ(angleBetweenPoints({5, 5}, {9, 5}), -90);
  EXPECT_FLOAT_EQ(angleBetweenPoints({5, 5}, {5, 1}), 180);
  // Here 0 points straight up, while angleBetweenPoints has its 0 straight down, so the two can't
  // be combined without half a turn.
  EXPECT_LT(findDistanceXY(pointInCircle({10, 10}, 4, 0), {10, 6}), 1e-4);
  EXPECT_LT(findDistanceXY(pointInCircle({10, 10}, 4, 90), {14, 10}), 1e-4);
}

}  // namespace
}  // namespace wz
