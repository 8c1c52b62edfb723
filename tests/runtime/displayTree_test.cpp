/*
 * Checks the tree of display objects: child order, coordinates, removal, callbacks and drawing
 * between ticks. Removal is the theme with the most rules, since it takes effect at once for the
 * tree and for Ref, while plain references to the removed objects are still used afterwards. Time
 * moves only when a test steps the runtime. The screen layout at the end is computed without one.
 */
#include <gtest/gtest.h>

#include "runtime/anim/timers.h"
#include "runtime/anim/tweens.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

struct DisplayTree : testing::Test, TestRuntime {
  static DisplayObject& box(Group& parent, Vec2 position, Vec2 size = {100, 100}) {
    auto& object = parent.add<DisplayObject>();
    object.setSize(size);
    object.setPosition(position);
    return object;
  }
};

TEST_F(DisplayTree, InsertingAgainRaisesAndSortingIsStable) {
  auto& group = stage.add<Group>();
  auto& a = box(group, {1, 0});
  auto& b = box(group, {0, 0});
  auto& c = box(group, {1, 0});
  group.insert(a);
  EXPECT_EQ(group.indexOf(a), 2);

  // The order is now c, a, b. Sorting by x puts b first, and c has to stay ahead of a because
  // their x values are equal.
  b.toFront();
  group.sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.x() < r.x(); });
  EXPECT_EQ(group.indexOf(b), 0);
  EXPECT_EQ(group.indexOf(c), 1);
  EXPECT_EQ(group.indexOf(a), 2);
}

TEST_F(DisplayTree, BoundsAndCoordinatesGoThroughEveryAncestor) {
  auto& group = stage.add<Group>();
  group.setPosition(1000, 500);
  // An empty group still has bounds: a single point at its own position.
  EXPECT_EQ(group.contentBounds(), Bounds::around({1000, 500}));

  group.setScale(2);
  group.setRotation(90);
  auto& child = box(group, {100, 0}, {40, 20});
  child.setVisible(false);
  // Doubled and turned by 90 degrees, the child's offset (100, 0) becomes (0, 200), which puts the
  // centre at (1000, 700). Its 40 x 20 becomes 40 wide and 80 high, and being hidden does not
  // leave it out.
  const Bounds bounds = group.contentBounds();
  EXPECT_NEAR(bounds.centre().x, 1000, 0.01);
  EXPECT_NEAR(bounds.centre().y, 700, 0.01);
  EXPECT_NEAR(bounds.width(), 40, 0.01);
  EXPECT_NEAR(bounds.height(), 80, 0.01);
  EXPECT_NEAR((child.contentToLocal(child.localToContent({3, 4})) - Vec2{3, 4}).length(), 0, 0.01);
}

TEST_F(DisplayTree, RemovalShowsAtOnceAndReleasesAttachmentsOnce) {
  struct Counter : Attachment {
    explicit Counter(int& count) : releases(count) {}
    void release() override { ++releases; }
    int& releases;
  };
  int releases = 0;
  auto& group = stage.add<Group>();
  const Ref<DisplayObject> child = box(group, {});
  child->attach<Counter>(releases);
  const int before = stage.numChildren();

  group.remove();
  // A second removal must do nothing, or the attachment would be released twice.
  group.remove();
  EXPECT_FALSE(child);
  EXPECT_EQ(stage.numChildren(), before - 1);
  EXPECT_EQ(releases, 1);
  // The group is still usable through its reference here, and whatever is added to it counts as
  // removed from the start.
  EXPECT_TRUE(group.add<Group>().removed());
  hand.step();
  EXPECT_EQ(releases, 1);
}

TEST_F(DisplayTree, AnyCallbackMayRemoveItsObjectsParent) {
  using Hook = std::function<void(DisplayObject&, Callback)>;
  // Touch and tap handlers take an argument and return a bool, so the plain callback is wrapped
  // for them.
  const auto answering = [](Callback callback) {
    return [callback](const auto&) {
      callback();
      return false;
    };
  };
  const Hook hooks[] = {
      [&](DisplayObject& o, Callback f) { o.onTouch(answering(f)); },
      [&](DisplayObject& o, Callback f) { o.onTap(answering(f)); },
      [&](DisplayObject& o, Callback f) { runtime.timers().every(o, 1ms, f); },
      [&](DisplayObject& o, Callback f) { runtime.tweens().to(o, {.x = 5, .delay = 1ms, .onStart = f}); },
      [&](DisplayObject& o, Callback f) { runtime.tweens().to(o, {.time = 50ms, .onComplete = f}); },
      [&](DisplayObject& o, Callback f) { runtime.onFrame(o, f); },
  };
  for (const Hook& hook : hooks) {
    auto& parent = stage.add<Group>();
    int calls = 0;
    // Both twins have the same hook at the same place. Whichever fires first removes the parent,
    // and the other must then stay silent, hence one call.
    for (int twin = 0; twin < 2; ++twin) {
      auto& object = box(parent, {});
      hook(object, [&calls, &parent, &object] {
        parent.remove();
        // Writing to an object after its parent's removal must do no harm, as the rest of a
        // callback may well do so.
        object.setX(1);
        ++calls;
      });
    }
    // The tap and the wait together set off whichever hook is being tried: the longest needs 50
    // ms.
    hand.tap({});
    hand.wait(200ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runtime.tweens().count() + runtime.timers().count(), 0);
  }
}

TEST_F(DisplayTree, AGlideIsInterpolatedButAJumpIsNot) {
  auto& group = stage.add<Group>();
  auto& object = box(stage, {100, 0});
  // A new object has no earlier pose to glide from, so it is drawn where it stands.
  EXPECT_EQ(object.drawnPose(0.5f).position.x, 100);
  hand.step();
  object.setX(200);
  // Halfway between 100, where the last step left it, and the new 200.
  EXPECT_EQ(object.drawnPose(0.5f).position.x, 150);
  hand.step();
  EXPECT_EQ(object.drawnPose(0.5f).position.x, 200);
  object.setX(300);
  // A new parent changes what the coordinates mean, so blending with the pose from the old one is
  // dropped.
  group.insert(object);
  EXPECT_EQ(object.drawnPose(0.5f).position.x, 300);
}

TEST(Screen, LetterboxesTheWindowAndPicksTheArtByTheMonitor) {
  const Screen wide = Screen::fit({1280, 720}, {1920, 1080});
  // Content of 2048 x 1536 fits the window by height, which leaves 2730.67 units of width: 341.33
  // more on each side.
  EXPECT_NEAR(wide.visible.xMin, -341.33, 0.01);
  EXPECT_FLOAT_EQ(wide.visible.height(), 1536);
  EXPECT_EQ(wide.pixelWidth, 720);
  EXPECT_FALSE(wide.halfSizeArt);
  // Either measure of the monitor can call for the small art: here the height is too low, and in
  // the next case the width is too narrow.
  EXPECT_TRUE(Screen::fit({}, {1920, 1026}).halfSizeArt);
  EXPECT_TRUE(Screen::fit({}, {1260, 1100}).halfSizeArt);
}

}  // namespace
}  // namespace wz
