/*
 * Plays sequences of frames on a sprite and checks which events its listener hears and at what
 * time. The fixture turns each event into a line such as "next 2 @100", with the phase, the frame
 * counted from 1 and the game's milliseconds. The tests then steer the sprite, let time pass
 * through hand and compare the collected lines.
 */
#include "runtime/display/sprite.h"

#include <gmock/gmock.h>

#include "runtime/artFixture.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpriteTest : public testing::Test, public ArtRuntime {
 protected:
  SpriteTest() {
    sprite.onSprite([this](SpritePhase phase) {
      constexpr const char* kNames[] = {"began", "next", "loop", "ended"};
      events.push_back(
          fmt::format("{} {} @{}", kNames[static_cast<int>(phase)], sprite.frame(), runtime.now().count()));
      // Runs after the event is noted, so a reaction may change or remove the sprite without
      // losing the line.
      if (reaction) reaction(phase);
    });
  }

  Sprite& sprite = stage.add<Sprite>(sheet(), std::vector<Sequence>{{"twice", {"red", "green", "red"}, 300ms, 2},
                                                                    {"still", {"trimmed"}, 200ms, 1},
                                                                    {"quick", {"red", "green", "blue"}, 30ms, 1},
                                                                    {"endless", {"green", "blue"}, 250ms}});
  std::vector<std::string> events;
  Sprite::Listener reaction;
};

TEST_F(SpriteTest, ReportsEachFrameOnTimeAndOnlyFromTheTick) {
  // Frames are due from the moment of play(), not from the first tick: 300 ms for three frames
  // puts the second at 100, though "began" comes at 33. The 10 ms frames of "quick" all fall due
  // within one tick, which still reports each in order.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"twice",
       {"began 1 @33", "next 2 @100", "next 3 @200", "loop 1 @300", "next 2 @400", "next 3 @500", "ended 3 @600"}},
      {"still", {"began 1 @1033", "ended 1 @1200"}},
      {"quick", {"began 1 @2033", "next 2 @2033", "next 3 @2033", "ended 3 @2033"}},
  };
  for (const auto& [name, expected] : cases) {
    sprite.play(name);
    // play() itself calls no listener; events wait for the next tick.
    EXPECT_THAT(events, IsEmpty());
    hand.wait(1s);
    EXPECT_EQ(std::exchange(events, {}), expected);
    EXPECT_FALSE(sprite.isPlaying());
  }
  // A finished sprite keeps its last picture.
  EXPECT_EQ(&sprite.picture(), sheet()->find("blue"));
}

TEST_F(SpriteTest, AnEndlessSequenceDoesNotDrift) {
  sprite.play("endless");
  hand.wait(60s);
  // Two frames in 250 ms make a change each 125 ms: 480 in a minute, after the one "began". If
  // each frame were timed from the tick that showed it, the delays would add up and fewer would
  // fit.
  EXPECT_EQ(events.size(), 1u + 480);
  EXPECT_EQ(events.back(), "loop 1 @60000");
}

TEST_F(SpriteTest, PausesResumesJumpsAndStartsAgain) {
  sprite.play();
  hand.wait(100ms);
  sprite.pause();
  hand.wait(1s);
  sprite.play();
  hand.wait(100ms);
  // The third frame is due after 200 ms of play. The second spent in pause does not count, so it
  // comes at 1200, and resuming gives no second "began".
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("began 1 @33", "next 2 @100", "next 3 @1200"));

  // Choosing a sequence stops the sprite, so no events follow until play().
  sprite.setSequence("endless");
  sprite.setFrame(2);
  // An unknown name logs an error and leaves the sequence and its frame as they were.
  sprite.setSequence("unknown");
  hand.wait(800ms);
  EXPECT_EQ(&sprite.picture(), sheet()->find("blue"));
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(errors().size(), 1u);

  sprite.play("still");
  EXPECT_EQ(sprite.size(), (Vec2{200, 100}));
  hand.wait(1s);
  // After the end, play() without a name starts the same sequence afresh.
  sprite.play();
  hand.wait(1s);
  EXPECT_THAT(events, ElementsAre("began 1 @2033", "ended 1 @2200", "began 1 @3033", "ended 1 @3200"));
}

TEST_F(SpriteTest, AListenerMayReplaceTheSequenceOrRemoveTheSprite) {
  reaction = [&](SpritePhase phase) {
    if (phase == SpritePhase::next) sprite.play("still");
    if (phase == SpritePhase::ended) stage.removeChildren();
  };
  sprite.play("quick");
  hand.wait(1s);
  // The third frame of "quick" was due in the same tick, but replacing the sequence drops it.
  // "still" counts from 33, so it ends at 233, where the sprite is removed during its own event.
  EXPECT_THAT(events, ElementsAre("began 1 @33", "next 2 @33", "began 1 @66", "ended 1 @233"));
}

}  // namespace
}  // namespace wz
