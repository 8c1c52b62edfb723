/*
 * Drives the mixer with an output that makes no sound and only records what it is told. The song
 * is 1200 ms of silence, and time is the runtime's own clock, advanced tick by tick, so ends and
 * fades can be checked to the millisecond. Plays started through the fixture note when they ended
 * and whether they ran their full course. Channel numbers start at 1, and 0 means that nothing was
 * played.
 */
#include "runtime/audio/mixer.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/audio/soundOutput.h"
#include "runtime/system/files.h"
#include "support/runtime/silentMp3.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

struct RecordingOutput : SoundOutput {
  std::shared_ptr<SoundClip> load(const std::string&) override {
    ++numLoads;
    // The clip is empty, so the length of a play cannot come from the output.
    return std::make_shared<SoundClip>();
  }
  std::shared_ptr<SoundClip> keep(PcmSamples) override { return std::make_shared<SoundClip>(); }
  void play(int channel, std::shared_ptr<SoundClip>, int) override { playing[channel] = true; }
  void stop(int channel) override { playing[channel] = false; }
  void setVolume(int channel, float volume) override { volumes[channel] = volume; }
  void setPaused(bool) override {}
  void update() override {}

  int numLoads = 0;
  std::map<int, bool> playing;
  std::map<int, float> volumes;
};

class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    auto recording = std::make_unique<RecordingOutput>();
    // The mixer takes ownership in the next statement, so the plain pointer is kept for looking
    // inside.
    output = recording.get();
    mixer.attach(std::move(recording));
    // The file has to exist before it is loaded.
    world.runtime.files().write("song.mp3", silentMp3(1200ms), Folder::resources);
    song = mixer.load("song.mp3");
  }

  void wait(Ms time) {
    for (const Ms end = world.runtime.now() + time; world.runtime.now() < end;) world.runtime.tick();
  }

  // Notes when the play ends, and how.
  int play(PlayOptions options = {}) {
    // This replaces any listener the caller put in the options.
    options.onComplete = [this](const SoundEvent& event) { ends.emplace_back(world.runtime.now(), event.completed); };
    return mixer.play(song, options);
  }

  using Ends = std::vector<std::pair<Ms, bool>>;

  ScratchFolder resources;
  TestRuntime world{{.folders = {.resources = resources.path()}}};
  Mixer& mixer = world.runtime.mixer();
  RecordingOutput* output = nullptr;
  SoundHandle song;
  Ends ends;
};

TEST_F(MixerTest, PlaysEndByTheFilesLengthOnTheGameClock) {
  play();
  play({.loops = 2});
  const int endless = play({.loops = kLoopForever});
  wait(10s);
  // Two loops are two repeats after the first pass: 3 times 1200 ms.
  EXPECT_EQ(ends, (Ends{{1200ms, true}, {3600ms, true}}));
  mixer.stop(endless);
  // Stopping a silent channel does nothing, so one end is noted, not two.
  mixer.stop(endless);
  EXPECT_EQ(ends, (Ends{{1200ms, true}, {3600ms, true}, {10s, false}}));
  EXPECT_FALSE(output->playing[endless]);
}

TEST_F(MixerTest, ReservedChannelsServeOnlyThoseWhoNameThem) {
  mixer.reserveChannels(2);
  for (int channel = 3; channel <= 32; ++channel) EXPECT_EQ(play(), channel);
  EXPECT_EQ(play(), 0);
  // Reserved channels still count as free, though a play that names no channel gets 0.
  EXPECT_EQ(mixer.freeChannels(), 2);
  EXPECT_EQ(play({.channel = 2}), 2);
  EXPECT_EQ(play({.channel = 2}), 0);
  EXPECT_EQ(play({.channel = 33}), 0);
  // Abandoning frees the channel without telling the listener.
  mixer.abandon(7);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(play(), 7);
}

TEST_F(MixerTest, FadesMultiplyTheChannelsVolume) {
  const int channel = play({.loops = kLoopForever, .fadeIn = 400ms});
  mixer.setVolume(channel, 0.5f);
  EXPECT_EQ(output->volumes[channel], 0);
  wait(200ms);
  // The fade-in is halfway, at 0.5, and multiplies the channel's own 0.5.
  EXPECT_FLOAT_EQ(output->volumes[channel], 0.25f);
  wait(200ms);
  mixer.fade(channel, 0, 200ms);
  wait(100ms);
  // Unlike a fade-in, this fade moves the channel's volume itself, from 0.5 halfway to 0.
  EXPECT_FLOAT_EQ(mixer.volume(channel), 0.25f);
  wait(500ms);
  // Reaching zero does not end the play.
  EXPECT_TRUE(mixer.isChannelActive(channel));

  mixer.setVolume(channel, 1);
  mixer.fadeOut(channel, 400ms);
  wait(100ms);
  EXPECT_FLOAT_EQ(output->volumes[channel], 0.75f);
  mixer.fadeOut(channel, 5s);
  wait(1s);
  // The first fade-out began at 1000 ms and ends the play at 1400 ms. The longer one asked for
  // later does not put that off.
  EXPECT_EQ(ends, (Ends{{1400ms, false}}));
  EXPECT_FALSE(output->playing[channel]);
}

TEST_F(MixerTest, APlayThatEndsDuringItsFadeOutHasCompleted) {
  mixer.fadeOut(play(), 2s);
  wait(3s);
  // The song is over before the fade-out is, so it counts as completed.
  EXPECT_EQ(ends, (Ends{{1200ms, true}}));
}

TEST_F(MixerTest, AListenerMayChainOnItsChannelAndStopOthers) {
  mixer.play(song, {.channel = 1, .onComplete = [&](const SoundEvent& event) {
                      // The channel is already free when its listener runs. Channel 2 is due at
                      // the same moment but is handled later, so the stop reaches it first and it
                      // ends as not completed.
                      EXPECT_EQ(play({.channel = event.channel}), 1);
                      mixer.stop(2);
                    }});
  play({.channel = 2});
  wait(3s);
  EXPECT_EQ(ends, (Ends{{1200ms, false}, {2400ms, true}}));
}

TEST_F(MixerTest, SoundsAreSharedUntilTheLastHolderLetsGo) {
  EXPECT_EQ(mixer.load("song.mp3"), song);
  EXPECT_EQ(output->numLoads, 1);
  const std::weak_ptr<SoundClip> samples = song->clip;
  play();
  song.reset();
  // The running play holds the clip now that the handle is gone.
  EXPECT_FALSE(samples.expired());
  wait(2s);
  EXPECT_TRUE(samples.expired());
  EXPECT_EQ(mixer.load("song.mp3")->length, 1200ms);
}

TEST_F(MixerTest, AMissingOrBrokenFileIsSilenceAndIsRemembered) {
  world.runtime.files().write("broken.mp3", "not a sound", Folder::resources);
  for (const char* name : {"gone.mp3", "broken.mp3", "gone.mp3"}) EXPECT_EQ(mixer.play(mixer.load(name)), 0);
  // Each name is listed once, in the order of the first failure.
  EXPECT_EQ(mixer.missingFiles(), (std::vector<std::string>{"gone.mp3", "broken.mp3"}));
}

}  // namespace
}  // namespace wz
