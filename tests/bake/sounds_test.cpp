#include <algorithm>
#include <complex>
#include <set>

#include "bake/sounds/recipes.h"
#include "bake/sounds/score.h"
#include "bakeFixture.h"
#include "runtime/audio/soundFile.h"
#include "runtime/system/files.h"
#include "support/runtime/testRuntime.h"

namespace wz::bake {
namespace {

using Sounds = BakeFixture;

// The left channel, as the game would decode it.
Samples heard(const fs::path& file) {
  const StereoSamples sound = decodeSoundFile(file);
  Samples left(sound.samples.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = sound.samples[2 * i] / 32768.f;
  return left;
}

// The strongest MIDI key in the tenth of a second from `seconds`.
int keyAt(const Samples& samples, double seconds) {
  int best = 0;
  double strongest = 0;
  for (int key = 55; key < 100; ++key) {
    std::complex<double> sum;
    for (size_t i = 0; i < samplesIn(0.1); ++i) {
      sum += std::polar(1.0, 1.0 * kTurn * hertzOf(key) * i / kSampleRate) * double{samples.at(samplesIn(seconds) + i)};
    }
    if (std::abs(sum) > strongest) best = key;
    strongest = std::max(strongest, std::abs(sum));
  }
  return best;
}

// The step from the last sample to the first, beside the largest step anywhere else.
float seamOf(const Samples& samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return std::abs(samples.front() - samples.back()) / largest;
}

TEST(Recipes, RowsGlidesAndCopiesPlayTheWrittenPitches) {
  const std::vector<Clip> clips = playRecipes(R"(
      sound row  # a comment
        bell pitch=C5,F#5 len=.3 every=.4
        voice say=u pitch=A4>A4@.3>E5@.5 at=1 len=1
      sound higher like=row shift=3)");
  for (const auto& [seconds, key] : {std::pair{0.0, 72}, {0.4, 78}, {1.1, 69}, {1.7, 76}}) {
    EXPECT_EQ(keyAt(clips[0].channels[0], seconds), key);
    EXPECT_EQ(keyAt(clips[1].channels[0], seconds), key + 3);
  }
}

TEST(Recipes, LoudnessIsWhatWasAskedForUnlessItWouldClip) {
  const std::vector<Clip> clips = playRecipes(R"(
      sound even loud=-20 loop=2 room=0
        tone pitch=500 len=2 gain=.01 bright=0
      sound greedy loud=0
        wood)");
  EXPECT_NEAR(20 * std::log10(rmsOf(clips[0].channels[0])), -22.5, 0.7);  // two speakers add 3 dB
  EXPECT_NEAR(peakOf(clips[1].channels[0]), gainOf(-3), 0.01);
}

TEST(Scores, LinesFollowTheChordsAndTheClock) {
  const Score score = parseScore(R"(
      song loops tempo=60 beats=2 steps=2 swing=.2
      player lead 74 hold=1
      player left 1 low=G3 hold=1
      chords verse C | Am G/B
      line tune C5 - . Bb4 | - - . .
      line held r2 - - -
      play verse lead=tune' left=held
      play verse lead=tune,)");
  const auto keys = [](const Player& player) {
    std::vector<int> result;
    for (const Note& note : player.notes) result.push_back(note.key);
    return result;
  };
  EXPECT_EQ(keys(score.players[0]), (std::vector{84, 82, 60, 58}));
  EXPECT_EQ(keys(score.players[1]), (std::vector{60, 60, 57, 60, 59, 59}));
  EXPECT_NEAR(score.players[0].notes[3].start, 5.6, 1e-6);
  EXPECT_NEAR(score.players[0].notes[3].end, 7, 1e-6);
  EXPECT_EQ(score.mastering.loop, 8);
}

TEST_F(Sounds, LoopsReachTheGameAtTheirExactLengthWithoutASeam) {
  write("art/a.sounds", "defaults loop=.5\nsound hum\n bell pitch=E4 at=.4 len=2\nsound hum.wav like=hum");
  write("art/tune.score", "song loops tempo=120\nplayer p 74\nchords c C\nline l C5 - - - G5 - - -\nplay c p=l");
  bakeCleanly();
  for (const auto& [name, length] : {std::pair{"hum.mp3", 500ms}, {"hum.wav", 500ms}, {"tune.mp3", 2000ms}}) {
    EXPECT_EQ(soundFileLength(out(name)), length) << name;
    const Samples samples = heard(out(name));
    ASSERT_EQ(samples.size(), samplesIn(length.count() / 1000.0)) << name;
    EXPECT_LT(seamOf(samples), 1) << name;
    EXPECT_GT(peakOf({samples.begin(), samples.begin() + 200}), 0.01) << name << " starts with a gap";
  }
  EXPECT_EQ(keyAt(heard(out("tune.mp3")), 1.5), 79);
}

TEST_F(Sounds, MistakesAreNamedWithTheirLine) {
  expectRejected("art/a.sounds", "sound a\n\n kazoo", "line 3: unknown instrument");
  expectRejected("art/a.sounds", "sound a\n wood ptich=3", "line 2: unknown setting");
  expectRejected("art/a.sounds", "sound a\n wood pitch=H4", "H4");
  expectRejected("art/a.sounds", "sound a\n voice say=ax", "unknown letter");
  expectRejected("art/a.sounds", "sound a", "silent");
  expectRejected("art/a.score", "line l C4 - -", "bar 1 has 3 steps, not 8");
  expectRejected("art/a.score", "chords c C | Cx", "unknown chord");
  expectRejected("art/a.score", "chords c C\nplayer p 1\nplay c p=gone", "line 3: unknown line");
}

TEST(GameSounds, AllDifferStartAtOnceAndNeitherClipNorClick) {
  TestRuntime test;
  std::set<std::string> hashes;
  for (const fs::path& file : filesUnder(test.runtime.files().path(""))) {
    if (file.extension() != ".mp3" && file.extension() != ".wav") continue;
    SCOPED_TRACE(file);
    EXPECT_TRUE(hashes.insert(hashOf(readFile(file))).second);
    const Samples samples = heard(file);
    ASSERT_GT(samples.size(), samplesIn(0.1));
    const float peak = peakOf(samples);
    EXPECT_LT(peak, gainOf(-2));
    EXPECT_GT(peakOf({samples.begin(), samples.begin() + samplesIn(0.05)}), peak / 20);
    EXPECT_LT(std::abs(samples.front()), gainOf(-32));
    EXPECT_LT(std::abs(samples.back() - samples.front()), gainOf(-32));
  }
  EXPECT_FALSE(hashes.empty());
}

}  // namespace
}  // namespace wz::bake
