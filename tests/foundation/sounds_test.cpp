/*
 * Plays sounds from a table that belongs to a display object and checks channels, play slots,
 * volumes and callbacks on the mixer. Silent files of known length are written first and then
 * loaded for the owner, so that waits can be set against their ends. A play is refused by
 * returning channel 0 or index 0, not by an error. Callbacks write words into one shared string,
 * whose content shows which ones ran and in what order.
 */
#include <gtest/gtest.h>

#include "resourceFolder.h"
#include "runtime/audio/mixer.h"
#include "support/foundation/testCommon.h"
#include "support/runtime/silentMp3.h"

namespace wz {
namespace {

class SoundsTest : public testing::Test {
 protected:
  SoundsTest() {
    // The lengths set the waits below: 600 ms outlasts this sound, and 2500 ms outlasts a song.
    resources.write("fx/ding.mp3", silentMp3(480ms));
    resources.write("songs/tune.mp3", silentMp3(2400ms));
    loadSounds(owner, "fx/",
               {{"ding"},
                {.id = "once", .fileName = "ding.mp3", .noEcho = true},
                {.id = "song1", .fileName = "tune.mp3", .dir = "songs/", .reserveChannel = gameMusicReserveChannel},
                {.id = "song2", .fileName = "tune.mp3", .dir = "songs/", .reserveChannel = gameMusicReserveChannel},
                {.id = "stray", .fileName = "ding.mp3", .reserveChannel = 3},
                {"missing"}});
  }

  int busyChannels() const { return Mixer::kNumChannels - mixer.freeChannels(); }
  PlayRequest recording() {
    return {.onCompleteFunc = [this] { ends += "complete "; }, .onForceStopFunc = [this] { ends += "stopped "; }};
  }

  // The order of these members matters: app needs the resources, and mixer and owner refer into
  // app. The string comes first and is destroyed last, so callbacks can write to it as long as app
  // lives.
  std::string ends;
  ResourceFolder resources;
  TestCommon app{resources.def()};
  Mixer& mixer = app.runtime.mixer();
  Group& owner = app.stage.add<Group>();
};

TEST_F(SoundsTest, ASoundOverlapsItselfUnlessItHasOneSlot) {
  EXPECT_EQ(playSound(owner, "song1").channel, gameMusicReserveChannel);
  EXPECT_EQ(playSound(owner, "song1").index, 0);
  for (const char* id : {"once", "stray"}) {
    // "stray" asks for channel 3 but is placed above the reserved channels like an ordinary sound.
    EXPECT_GT(playSound(owner, id).channel, reservedChannels);
    EXPECT_EQ(playSound(owner, id).index, 0);
  }
  EXPECT_GT(playSound(owner, "once", {.stopCurrent = true}).channel, 0);

  // Delayed plays hold a slot while they wait, so 32 of them fill the table and the next gets
  // index 0. Stopping slot 7 frees it, and the next play takes that number.
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(playSound(owner, "ding", {.delay = 1s}).index, i);
  EXPECT_EQ(playSound(owner, "ding").index, 0);
  stopSound(owner, "ding", {.channelIndex = 7});
  EXPECT_EQ(playSound(owner, "ding").index, 7);
}

TEST_F(SoundsTest, WhatCannotPlayIsSilent) {
  for (const char* id : {"missing", "unknown"}) {
    playSound(owner, id, recording());
    EXPECT_FALSE(isSoundPlaying(owner, id));
  }
  // The table belongs to owner, a child of the stage, so the stage itself knows no "ding".
  playSound(app.stage, "ding");
  app.hand.wait(1s);
  EXPECT_EQ(ends, "");
  EXPECT_TRUE(app.log.empty());
}

TEST_F(SoundsTest, ATableIsSilentUntilItIsCompletedAndKeepsItsPlays) {
  playSound(owner, "song1");
  loadSounds(owner, "fx/", {{"late", "ding.mp3"}}, {.loadSoundsOnly = true});
  // Loading with loadSoundsOnly leaves the whole table unfinished, so even "ding", which was ready
  // before, is silent.
  EXPECT_EQ(playSound(owner, "ding").channel, 0);

  loadSounds(owner, "fx/", {{"later", "ding.mp3"}});
  EXPECT_GT(playSound(owner, "later").channel, 0);
  EXPECT_EQ(playSound(owner, "late").channel, 0) << "it was never given play slots";

  loadSounds(owner, "fx/", {}, {.loadSoundsOnly = true});
  // Completing the table gives slots to entries that were loaded without them, and the song that
  // was playing before goes on.
  completeSoundTable(owner);
  EXPECT_GT(playSound(owner, "late").channel, 0);
  EXPECT_TRUE(isSoundPlaying(owner, "song1"));
}

TEST_F(SoundsTest, TellsAnEndFromAStop) {
  playSound(owner, "ding", recording());
  app.hand.wait(600ms);
  playSound(owner, "ding", recording());
  stopAllSounds(owner);
  EXPECT_EQ(ends, "complete stopped ");

  playSound(owner, "ding", recording());
  stopSound(owner, "ding", {.fadeOut = 1s});
  // A fading sound no longer counts as playing, although its channel may still be in use.
  EXPECT_FALSE(isSoundPlaying(owner, "ding"));
  app.hand.wait(2s);
  EXPECT_EQ(ends, "complete stopped ") << "a sound that ends while it fades reports neither";
}

TEST_F(SoundsTest, ADelayedStartCanBeStoppedOrRefused) {
  playSound(owner, "once", {.delay = 1s});
  app.hand.wait(500ms);
  // A start that is still pending counts as playing.
  EXPECT_TRUE(isSoundPlaying(owner, "once"));
  // Without this stop the sound would start at 1000 ms and still hold a channel when they are
  // counted at 1200 ms.
  stopSound(owner, "once");
  playSound(owner, "once", {.delay = 100ms, .startUnderCondition = [] { return false; }});
  app.hand.wait(700ms);
  EXPECT_EQ(busyChannels(), 0);

  playSound(owner, "once", {.delay = 100ms});
  app.hand.wait(200ms);
  EXPECT_EQ(busyChannels(), 1);
}

TEST_F(SoundsTest, SongsChainOnTheirChannelWhichRegainsItsVolume) {
  const int channel = gameMusicReserveChannel;
  playSound(owner, "song1",
            {.volume = 0.5f, .onCompleteFunc = [this] { playSound(owner, "song2", {.volume = 0.2f}); }});
  setVolume(owner, "song1", 1.5f);
  // A volume of 1.5 leaves the 0.5 of the request in place.
  EXPECT_EQ(mixer.volume(channel), 0.5f);
  app.hand.wait(2500ms);
  EXPECT_TRUE(isSoundPlaying(owner, "song2"));
  EXPECT_EQ(mixer.volume(channel), 0.2f);

  setVolume(owner, "song2", 0.8f, 400ms);
  app.hand.wait(200ms);
  // Halfway through the 400 ms change from 0.2 to 0.8, the volume is near 0.5.
  EXPECT_NEAR(mixer.volume(channel), 0.5f, 0.03f);
  stopSound(app.runtime, channel, 300ms);
  app.hand.wait(400ms);
  EXPECT_EQ(busyChannels(), 0);
  // The stop fades the channel down, so its volume must be put back to 1 for whatever plays there
  // next.
  EXPECT_EQ(mixer.volume(channel), 1);
}

TEST_F(SoundsTest, RemovingTheOwnerHaltsEvenFadingAndPendingSounds) {
  PlayRequest quiet = recording();
  quiet.volume = 0.3f;
  playSound(owner, "song1", quiet);
  stopSound(owner, "song1", {.fadeOut = 1s});
  playSound(owner, "ding", {.delay = 100ms});
  // Removal acts at once: the fading song gives up its channel, the volume returns to 1, the start
  // due at 100 ms never comes, and no callback runs.
  owner.remove();
  EXPECT_EQ(busyChannels(), 0);
  EXPECT_EQ(mixer.volume(gameMusicReserveChannel), 1);
  app.hand.wait(200ms);
  EXPECT_EQ(busyChannels(), 0);
  EXPECT_EQ(ends, "");
}

TEST_F(SoundsTest, ACallbackMayUnloadItsTableWithoutCuttingOffTheChannelsNextSound) {
  loadSounds(app.stage, "songs/", {{"tune"}});
  playSound(owner, "ding", {.onCompleteFunc = [this] {
              // The new sound may get the channel that "ding" has just left, so unloading the
              // owner's table must not stop it there. It lasts 2400 ms and is still playing after
              // the wait.
              playSound(app.stage, "tune");
              unloadSounds(owner);
            }});
  app.hand.wait(1s);
  EXPECT_EQ(busyChannels(), 1);
  destroySounds(app.runtime);
  EXPECT_FALSE(isSoundPlaying(app.stage, "tune"));
}

}  // namespace
}  // namespace wz
