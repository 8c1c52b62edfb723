/*
 * Records who hears a touch, a tap or a key as letters in one string, so that order, repetition
 * and silence show in a single comparison. Lower case stands for the start of a touch and capitals
 * for a tap, while key listeners add their plain name. The simulated hand acts at the origin
 * unless it is given a place.
 */
#include "runtime/input/input.h"

#include <gtest/gtest.h>

#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

struct Touches : testing::Test, TestRuntime {
  // Notes its name in `heard` for a "began", in capitals for a tap.
  template <class T>
  T& listen(T& object, char name, bool takesTouches = false) {
    // The letter and the flag are captured by value, because the handler outlives this call.
    object.onTouch([=, this](const TouchEvent& event) {
      if (event.phase == TouchPhase::began) heard += name;
      return takesTouches;
    });
    object.onTap([=, this](const TapEvent&) {
      heard += static_cast<char>(std::toupper(name));
      return false;
    });
    return object;
  }

  DisplayObject& pad(Group& parent, char name, bool takesTouches = false) {
    auto& object = parent.add<DisplayObject>();
    object.setSize({400, 400});
    return listen(object, name, takesTouches);
  }

  std::string tapped() {
    heard.clear();
    hand.tap({});
    return heard;
  }

  std::string heard;
};

TEST_F(Touches, GoFromTheTopAndReachAGroupOnceAfterItsChildren) {
  pad(stage, 'z');
  pad(stage, 'a', true);
  auto& group = listen(stage.add<Group>(), 'g');
  pad(group, 'b');
  pad(group, 'c');
  pad(group, 'd').setX(1000);
  // Pad a takes the touch, so z hears no start, but no handler keeps the tap, so it gets down to
  // Z. Pad d lies out of reach, and g is heard once though two of its children were hit.
  EXPECT_EQ(tapped(), "cbgaCBGAZ");
}

TEST_F(Touches, HitTestableOverridesOnlyTheObjectsOwnInvisibility) {
  auto& group = stage.add<Group>();
  auto& object = pad(group, 'a');
  object.setAlpha(0);
  EXPECT_EQ(tapped(), "");
  object.setHitTestable(true);
  EXPECT_EQ(tapped(), "aA");
  group.setAlpha(0);
  EXPECT_EQ(tapped(), "");
}

TEST_F(Touches, NoTapFollowsADragOrTheLossOfWhoTookTheTouch) {
  pad(stage, 'a');
  hand.press({});
  hand.moveTo({100, 0});
  // Coming back to the starting point does not undo the drag.
  hand.lift({});
  EXPECT_EQ(heard, "a");

  auto& cover = pad(stage, 'b', true);
  hand.press({});
  cover.remove();
  // The touch was the removed cover's, so pad a gets no tap in its place.
  hand.lift({});
  EXPECT_EQ(heard, "ab");
}

TEST_F(Touches, FocusIsPerFingerAndMovesAreMerged) {
  std::vector<float> moves;
  auto& object = pad(stage, 'a');
  object.onTouch([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) runtime.input().setFocus(object, event.id);
    if (event.phase == TouchPhase::moved) moves.push_back(event.position.x);
    return true;
  });
  hand.press({}, 1);
  hand.press({900, 0}, 2);
  runtime.input().queueTouch(1, TouchPhase::moved, {700, 0});
  runtime.input().queueTouch(2, TouchPhase::moved, {950, 0});
  hand.moveTo({800, 0}, 1);
  // Finger 1's two moves arrive as one with the last position, which lies off the pad and is heard
  // thanks to the focus. Finger 2's move is not heard.
  EXPECT_EQ(moves, std::vector<float>{800});
  hand.lift({800, 0}, 1);
  EXPECT_FALSE(runtime.input().hasFocus(object));
}

TEST_F(Touches, TheNewestKeyListenerHearsFirstAndMayKeepTheKey) {
  const auto listenForKeys = [this](char name) {
    return runtime.input().onKey(stage, [=, this](const KeyEvent&) {
      heard += name;
      return true;
    });
  };
  // The handle is dropped here, yet the listener lives on and hears the second key press.
  listenForKeys('a');
  const Handle newest = listenForKeys('b');
  hand.key(Key::back);
  newest.cancel();
  hand.key(Key::back);
  EXPECT_EQ(heard, "ba");
}

}  // namespace
}  // namespace wz
