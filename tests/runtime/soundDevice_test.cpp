/*
 * Plays short tones through a real sound output and compares the samples that reach the device
 * with the decoded file or with computed levels. Each test makes an mp3 with tone(), opens a
 * device, plays on it and collects the result with listen(). The environment set by the fixture
 * chooses the device, so it has to be in place before openSoundDevice() is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "runtime/audio/soundFile.h"
#include "runtime/audio/soundOutput.h"
#include "runtime/system/files.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

using Samples = std::vector<std::int16_t>;

// SDL's "disk" driver writes to a file what a loudspeaker would get.
class SoundDeviceTest : public testing::Test {
 protected:
  SoundDeviceTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", files.path("heard.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  ~SoundDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // A fifth of a second, loud from its first sample to its last.
  std::string tone(int framesPerSecond) {
    const std::string rate = std::to_string(framesPerSecond);
    const std::string path = files.path(rate + ".mp3");
    // A cosine starts at its peak, and 0.2 s holds 88 whole waves of 440 Hz, so it also ends near
    // one. listen() can then find both ends by looking for samples that are not zero.
    const std::string source = "'aevalsrc=0.25*cos(2*PI*440*t):d=0.2:s=" + rate + "'";
    EXPECT_EQ(std::system(("ffmpeg -nostdin -v error -f lavfi -i " + source + " -q:a 4 " + path).c_str()), 0);
    return path;
  }

  // What the device puts out between two silences.
  Samples listen(SoundOutput& device) {
    constexpr int kSilenceSamples = 8192;
    const auto isSound = [](std::int16_t sample) { return sample != 0; };
    for (int attempt = 0; attempt < 2000; ++attempt) {
      device.update();
      std::this_thread::sleep_for(10ms);
      const std::string bytes = files.read("heard.raw").value_or("");
      // Halving drops an odd last byte, as when a sample is only half written.
      Samples samples(bytes.size() / 2);
      std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
      const auto first = std::ranges::find_if(samples, isSound);
      const auto last = std::find_if(samples.rbegin(), samples.rend(), isSound).base();
      // Sound followed by enough zeros is taken as finished. A shorter silence might only be a
      // gap, which has to stay part of the result.
      if (first != samples.end() && samples.end() - last > kSilenceSamples) return {first, last};
    }
    return {};
  }

  // Declared before the files, which take their path from it.
  ScratchFolder folder;
  Files files{{.resources = folder.path()}};
};

TEST_F(SoundDeviceTest, ALoopHasNoGap) {
  const std::string path = tone(44100);
  EXPECT_EQ(soundFileLength(path), 200ms);
  const Samples once = decodeSoundFile(path).samples;
  // A fifth of 44100 frames, with two samples each: 17640.
  ASSERT_EQ(once.size(), 2u * 44100 / 5);

  const auto device = openSoundDevice();
  ASSERT_TRUE(device);
  device->setVolume(32, 1);
  // Two repeats after the first pass make three passes.
  device->play(32, device->load(path), 2);
  const Samples heard = listen(*device);
  // Silence between the passes would make the sum longer than three times the file.
  ASSERT_EQ(heard.size(), 3 * once.size());
  EXPECT_TRUE(std::equal(once.rbegin(), once.rend(), heard.rbegin()));
}

TEST_F(SoundDeviceTest, AnotherRateKeepsItsLengthAndTheVolumeApplies) {
  const std::string path = tone(22050);
  const auto device = openSoundDevice();
  ASSERT_TRUE(device);
  // A missing file played without end must give no sound and must not disturb the other channel.
  device->play(2, device->load(files.path("missing.mp3")), -1);
  device->setVolume(1, 0.5f);
  device->play(1, device->load(path), 0);
  const Samples heard = listen(*device);
  // The file has half the device's rate, but still lasts a fifth of a second at 44100 frames.
  ASSERT_NEAR(static_cast<double>(heard.size()), 2 * 44100 / 5, 200);
  // The tone's 0.25 at half volume is 0.125 of full scale, about 4096. The first and last 4000
  // samples are left out, so only the steady middle counts.
  EXPECT_NEAR(*std::max_element(heard.begin() + 4000, heard.end() - 4000), 0.125 * 32768, 400);
}

TEST_F(SoundDeviceTest, WithoutADeviceThereIsNoOutput) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_EQ(openSoundDevice(), nullptr);
}

}  // namespace
}  // namespace wz
