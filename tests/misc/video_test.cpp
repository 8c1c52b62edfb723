/*
 * Puts a video player on a test stage, turns its callbacks into words in one list, and lets the
 * simulated clock run. The tests then check the order of those words and where the player stands,
 * since it waits far above the stage until its video really plays.
 */
#include "misc/video.h"

#include <gmock/gmock.h>

#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

using testing::ElementsAre;

struct VideoPlayerTest : testing::Test {
  VideoPlayer& makePlayer(const std::string& file) {
    return test.stage.add<VideoPlayer>(
        {.y = 500,
         .file = file,
         .onLoad = [this] { calls.emplace_back("load"); },
         .onFail = [this] { calls.emplace_back("fail"); },
         .play = {.onPlay = [this] { calls.emplace_back("play"); },
                  .onPlayDelay = [this](bool playing) { calls.emplace_back(playing ? "playing" : "late"); },
                  .onEndPlay = [this] { calls.emplace_back("end"); }}});
  }

  TestRuntime test;
  std::vector<std::string> calls;
};

TEST_F(VideoPlayerTest, WaitsOutOfSightThenPlaysOnceOrForEver) {
  VideoPlayer& player = makePlayer("misc/navSplash/splash_640x480.mp4");
  test.hand.wait(1s);
  EXPECT_LT(player.y(), -1000);
  player.startPlay();
  test.hand.wait(5s);
  EXPECT_EQ(player.y(), 500);
  EXPECT_THAT(calls, ElementsAre("load", "play", "playing", "end"));

  calls.clear();
  player.seekToStart();
  player.startPlay({.loopForever = true});
  test.hand.wait(5s);
  // No "end" comes between the rounds: with loopForever the player starts over by itself and
  // reports "play" and "playing" anew.
  EXPECT_THAT(calls, ElementsAre("play", "playing", "play", "playing"));
}

TEST_F(VideoPlayerTest, SaysAtOnceThatAVideoCannotBePlayedAndGivesUpWaitingForIt) {
  VideoPlayer& player = makePlayer("missing.mp4");
  player.startPlay();
  test.hand.wait(10s);
  // "late" is onPlayDelay(false): the wait for the first picture was given up, so the player stays
  // out of sight.
  EXPECT_THAT(calls, ElementsAre("fail", "late"));
  EXPECT_LT(player.y(), -1000);
  EXPECT_FALSE(player.isLoaded());
}

}  // namespace
}  // namespace wz
