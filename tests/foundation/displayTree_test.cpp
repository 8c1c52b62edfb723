/*
 * Builds small trees under the fixture's stage, changes them through the helpers for order,
 * anchors, cleaning and sheet frames, and reads back positions, child indices, taps and log lines.
 */
#include "foundation/common/displayTree.h"

#include <gmock/gmock.h>

#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "foundation/sprites.h"
#include "runtime/display/shapes.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using testing::ElementsAre;

class DisplayTreeTest : public testing::Test, protected TestRuntime {};

TEST_F(DisplayTreeTest, ReorderingKeepsThePlaceOnScreen) {
  auto& group = stage.add<Group>();
  group.setPosition(100, 0);
  group.setScale(2);
  auto& back = group.add<Group>();
  auto& front = group.add<Group>();
  auto& mover = stage.add<Group>();
  mover.setPosition(300, 40);

  // The stage is no child of the group, so with it as the reference the call must leave the mover
  // where it is.
  reorderGroup({.group = group, .objToInsert = mover, .objReference = &stage});
  EXPECT_EQ(mover.parent(), &stage);
  reorderGroup({.group = group, .objToInsert = mover, .objReference = &front});
  // The mover takes on the group's space: (300 - 100) / 2 = 100 and 40 / 2 = 20.
  EXPECT_EQ(mover.position(), (Vec2{100, 20}));
  EXPECT_EQ(group.indexOf(mover), 1);
  reorderGroup({.group = group, .objToInsert = back, .objReference = &mover, .type = Stacking::above});
  // Taking back out of index 0 lets the mover slip down to 0, so the place above it is 1.
  EXPECT_EQ(group.indexOf(back), 1);
  EXPECT_EQ(group.indexOf(mover), 0);
}

TEST_F(DisplayTreeTest, AnAnchorChangeKeepsThePlaceAndOutlinesAreLocal) {
  auto& rect = stage.add<Rect>(100, 40);
  rect.setPosition(500, 300);
  rect.setScale(2);
  const Bounds before = rect.contentBounds();
  changeAnchorPoint(rect, Axis::y, 1);
  EXPECT_EQ(rect.contentBounds(), before);
  // Each offset shifts one edge in the rect's own units, without its scale of 2: left is -50 + 5 =
  // -45. With the anchor on the bottom edge, y runs from -40 to 0 - 3.
  EXPECT_THAT(rectContentBounds(rect, {.left = 5, .bottom = -3}),
              ElementsAre(Vec2{-45, -40}, Vec2{50, -40}, Vec2{50, -3}, Vec2{-45, -3}));
}

TEST_F(DisplayTreeTest, AnEmptiedGroupStopsMovingButStillListens) {
  int taps = 0;
  stage.add<Rect>(400, 400).onTap([&](const TapEvent&) { return ++taps > 0; });
  auto& cover = stage.add<Group>();
  addDummyTouchTap(cover);
  cover.add<Group>().add<Rect>(400, 400);
  moveXY({.obj = cover, .x = 900});

  cleanUpDisplayObjects(cover, true);
  EXPECT_EQ(cover.numChildren(), 0);
  EXPECT_FALSE(transActive(cover, moveTransIndex));
  // A new child gives the emptied group something to hit again, so the tap shows whether its
  // listener outlived the cleaning.
  cover.add<Rect>(400, 400);
  hand.tap({10, 10});
  EXPECT_EQ(taps, 0);

  removeTouchTapListener(cover, true);
  hand.tap({10, 10});
  cover.setTapEnabled(true);
  hand.tap({10, 10});
  // This total covers both taps since the removal: exactly one of them got through to the rect
  // below.
  EXPECT_EQ(taps, 1);
}

TEST_F(DisplayTreeTest, AnUnknownFrameGivesAnEmptyGroupAndALineInEveryBuild) {
  runtime.log().setDebugEnabled(false);
  constexpr SheetDescription kGears{"gearSprite", "blocks/gear/gears.png"};
  const std::string first = kGears.getSheet(runtime)->frames().at(0).name;
  // Frame indices count from one, although frames() counts from zero.
  EXPECT_EQ(kGears.getFrameIndex(runtime, first), 1);
  EXPECT_GT(kGears.createSingleObj(stage, first).width(), 0);

  EXPECT_NE(kGears.createSingleObj(stage, "cog").asGroup(), nullptr);
  EXPECT_THAT(log, ElementsAre("ERROR: In gearSprite there is no sprite frame named\tcog"));
}

}  // namespace
}  // namespace wz
