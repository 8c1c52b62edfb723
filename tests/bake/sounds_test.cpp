/*
 * Tests sounds at three stages: recipes and scores played or parsed in memory, small sources baked
 * to files and decoded again, and the finished sounds of the game measured together. As a sound
 * cannot be compared with a text, helpers turn it into numbers such as the strongest key at a
 * moment, the step at a loop's seam, or the features of a voice. For the last test, Sources reads
 * from the art folder how loud each file should be and which files are made from one another. That
 * test then compares loudness, likeness and the feelings of the voices over the whole set.
 */
#include <algorithm>
#include <complex>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "bake/sounds/measures.h"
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
  // The decoder gives left and right in turn, so the left channel is at the even places. Dividing
  // by 32768 brings 16-bit values to the range from -1 to 1.
  const StereoSamples sound = decodeSoundFile(file);
  Samples left(sound.samples.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = sound.samples[2 * i] / 32768.f;
  return left;
}

// The strongest MIDI key in the tenth of a second from `seconds`.
int keyAt(const Samples& samples, double seconds) {
  int best = 0;
  double strongest = 0;
  // Tries MIDI keys 55 to 99 and returns the one with the greatest sum; a pitch outside that range
  // cannot be found.
  for (int key = 55; key < 100; ++key) {
    std::complex<double> sum;
    for (size_t i = 0; i < samplesIn(0.1); ++i) {
      // Multiplies the sound by a turning wave of the key's frequency and adds it up. A tone of
      // that frequency piles up while others cancel out, and the absolute value makes its phase
      // irrelevant. at() throws if the sound ends before the tenth of a second does.
      sum += std::polar(1.0, 1.0 * kTurn * hertzOf(key) * i / kSampleRate) * double{samples.at(samplesIn(seconds) + i)};
    }
    // The key has to be compared before strongest is raised in the next line, or no key would ever
    // win.
    if (std::abs(sum) > strongest) best = key;
    strongest = std::max(strongest, std::abs(sum));
  }
  return best;
}

// The step from the last sample to the first, beside the largest step anywhere else.
float seamOf(const Samples& samples) {
  // Below 1, the jump from the end back to the start is no greater than steps that the sound makes
  // anyway, so it is not heard as a click. The samples must not be empty.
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
  // The bells come 0.4 seconds apart: C5 is 72 and F#5 is 78. The voice starts at 1 second, holds
  // A4 (69) for 0.3 seconds and reaches E5 (76) at 0.5, so it is heard at 1.1 before the glide and
  // at 1.7 after it. The copy is three semitones higher throughout.
  for (const auto& [seconds, key] : {std::pair{0.0, 72}, {0.4, 78}, {1.1, 69}, {1.7, 76}}) {
    EXPECT_EQ(keyAt(clips[0].channels[0], seconds), key);
    EXPECT_EQ(keyAt(clips[1].channels[0], seconds), key + 3);
  }
}

TEST(Recipes, LoudnessIsWhatWasAskedForAndOnlyThePeaksAreHeldDown) {
  const std::vector<Clip> clips = playRecipes(R"(
      sound even loud=-20 loop=2 room=0
        tone pitch=500 len=2 gain=.01 bright=0
      sound greedy loud=-8 room=0
        wood pitch=300 gain=3
        tone pitch=400 at=.3 len=2 bright=0)");
  EXPECT_NEAR(integratedLoudnessOf(clips[0].channels), -20, 0.1);
  EXPECT_NEAR(20 * std::log10(rmsOf(clips[0].channels[0])), -22.3, 0.3);  // two speakers add 3 dB
  // The loud knock and the tone ask for more than fits. The loudness must still come out as asked,
  // with the peaks held at -2 dB.
  EXPECT_NEAR(integratedLoudnessOf(clips[1].channels), -8, 0.2);
  EXPECT_NEAR(20 * std::log10(truePeakOf(clips[1].channels)), -2, 0.05);

  // A knock on a quiet hum: the knock is held down, and the hum a little way off it is left as it was.
  Samples hum(samplesIn(1));
  for (size_t i = 0; i < hum.size(); ++i) hum[i] = 0.2f * std::sin(kTurn * 300 * i / kSampleRate);
  std::vector<Samples> knocked{hum};
  // A burst of 5 milliseconds in the middle lifts the peak to about 0.9, well over the limit of
  // 0.5.
  for (size_t i = 0; i < samplesIn(0.005); ++i)
    knocked[0][samplesIn(0.5) + i] += 0.7f * std::sin(kTurn * 2000 * i / kSampleRate);
  limitPeaks(knocked, 0.5f, false);
  EXPECT_LE(truePeakOf(knocked), 0.5f * 1.01f);
  // Compares for exact equality: 50 milliseconds before the knock the limiter must not have
  // touched the hum at all.
  for (const double seconds : {0.2, 0.45, 0.7})
    EXPECT_EQ(knocked[0][samplesIn(seconds)], hum[samplesIn(seconds)]) << seconds;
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
  // The apostrophe raises the line by an octave and the comma lowers it: C5 is 72 and becomes 84,
  // then 60.
  EXPECT_EQ(keys(score.players[0]), (std::vector{84, 82, 60, 58}));
  EXPECT_EQ(keys(score.players[1]), (std::vector{60, 60, 57, 60, 59, 59}));
  // A bar is 2 seconds with four steps of 0.5. The second play starts at 4 seconds and its Bb4 is
  // on the fourth step, at 5.5; the swing of 0.2 delays this off-beat step by 0.2 of a step, to
  // 5.6. The note is held through two steps of the next bar, which starts at 6, and so ends at 7.
  EXPECT_NEAR(score.players[0].notes[3].start, 5.6, 1e-6);
  EXPECT_NEAR(score.players[0].notes[3].end, 7, 1e-6);
  // Two plays of two bars, 2 seconds each.
  EXPECT_EQ(score.mastering.loop, 8);
}

TEST_F(Sounds, LoopsReachTheGameAtTheirExactLengthWithoutASeam) {
  // The bell starts at 0.4 and rings far beyond the loop's end at 0.5, so its tail has to be
  // carried over to the start. hum.wav is the same sound in a format without MP3's padding.
  write("art/a.sounds", "defaults loop=.5\nsound hum\n bell pitch=E4 at=.4 len=2\nsound hum.wav like=hum");
  write("art/tune.score", "song loops tempo=120\nplayer p 74\nchords c C\nline l C5 - - - G5 - - -\nplay c p=l");
  bakeCleanly();
  for (const auto& [name, length] : {std::pair{"hum.mp3", 500ms}, {"hum.wav", 500ms}, {"tune.mp3", 2000ms}}) {
    EXPECT_EQ(soundFileLength(out(name)), length) << name;
    const Samples samples = heard(out(name));
    // The decoded samples are counted as well as the stated length, because MP3 encoding adds
    // silence around a sound, which would be heard as a gap on each round.
    ASSERT_EQ(samples.size(), samplesIn(length.count() / 1000.0)) << name;
    EXPECT_LT(seamOf(samples), 1) << name;
    // The first 200 samples must already carry sound; leftover padding would be near zero.
    EXPECT_GT(peakOf({samples.begin(), samples.begin() + 200}), 0.01) << name << " starts with a gap";
  }
  // The bar lasts 2 seconds at tempo 120, and G5 (79) takes its second half.
  EXPECT_EQ(keyAt(heard(out("tune.mp3")), 1.5), 79);
}

TEST_F(Sounds, MistakesAreNamedWithTheirLine) {
  expectRejected("art/a.sounds", "sound a\n\n kazoo", "line 3: unknown instrument");
  expectRejected("art/a.sounds", "sound a\n wood ptich=3", "line 2: unknown setting");
  expectRejected("art/a.sounds", "sound a\n wood pitch=H4", "H4");
  expectRejected("art/a.sounds", "sound a\n voice say=ax", "unknown letter");
  expectRejected("art/a.sounds", "sound a", "silent");
  // A bar has eight steps where the score does not say otherwise.
  expectRejected("art/a.score", "line l C4 - -", "bar 1 has 3 steps, not 8");
  expectRejected("art/a.score", "chords c C | Cx", "unknown chord");
  expectRejected("art/a.score", "chords c C\nplayer p 1\nplay c p=gone", "line 3: unknown line");
}

// What each baked sound is for, as its source says.
struct Sources {
  std::set<std::string> songs;                // the scores of the music folder
  std::map<std::string, std::string> stepOf;  // a file made from another a few semitones apart, and that other
  std::map<std::string, float> loudness;      // that the source asks for

  // Reads the headings in the text of the sources without the baker's own parser, so the finished
  // sounds are checked against what is written and not against what the parser made of it.
  Sources() {
    const fs::path art = WZ_ART_FOLDER;
    // In a match, group 1 is "song", "defaults" or "sound" with its name, and group 2 is the name
    // alone. As the pattern is tied to the start of the line, indented instrument lines are passed
    // over.
    const std::regex heading(R"(^(song|defaults|sound (\S+))\b)"), loud(R"(\bloud=(\S+))"), like(R"(\blike=(\S+))");
    for (const fs::path& source : filesUnder(art)) {
      const fs::path folder = fs::relative(source.parent_path(), art);
      // Gives the name of the baked file within the resource folder: "click" in the folder "ui"
      // becomes "ui/click.mp3", while "click.wav" keeps its ending.
      const auto fileOf = [&](const std::string& name) {
        return (folder / name).string() + (name.ends_with(".wav") ? "" : ".mp3");
      };
      std::istringstream lines(readFile(source));
      // Holds until a defaults line in the same file sets another value, which then counts for the
      // headings after it.
      float defaultLoudness = source.extension() == ".score" ? -26 : -17;
      std::smatch match, setting;
      for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, match, heading)) continue;
        const float asked = std::regex_search(line, setting, loud) ? std::stof(setting[1]) : defaultLoudness;
        if (match[1] == "defaults") {
          defaultLoudness = asked;
        } else if (match[1] == "song") {
          loudness[fileOf(source.stem())] = asked;
          // The first part of the folder decides. A score kept elsewhere is measured as an effect,
          // not as a song.
          if (*folder.begin() == "zSounds") songs.insert(fileOf(source.stem()));
        } else {
          loudness[fileOf(match[2])] = asked;
          // The other sound is looked up in the same folder, since like= gives a bare name.
          if (std::regex_search(line, setting, like)) stepOf[fileOf(match[2])] = fileOf(setting[1]);
        }
      }
    }
  }

  // Both made from one recipe, a pitch apart.
  bool arePitchSteps(const std::string& a, const std::string& b) const {
    // Follows the chain to a sound that is not made from another. If c is like b and b is like a,
    // all three have the root a and count as steps of one recipe. The chain must not be circular,
    // or the loop would not end.
    const auto root = [&](std::string name) {
      while (stepOf.contains(name)) name = stepOf.at(name);
      return name;
    };
    return root(a) == root(b);
  }
};

// The feelings that the creature voices, each in a set of numbered variants.
constexpr std::array kFeelings{"a_throw_sweets", "angry",  "confident", "cry",      "dizzy",    "effort", "evil",
                               "funny",          "happy",  "he",        "laughing", "relieved", "sad",    "scared",
                               "surprised",      "sweets", "thinking",  "unhappy"};

// "characters/mySounds/sad_3.mp3" gives "sad". A file elsewhere, or a feeling that is not in the
// list, gives an empty string, which the test takes to mean that the effect is no voice.
std::string feelingOf(const std::string& name) {
  const std::regex voice(R"(^characters/mySounds/([a-z_]+)_\d+\.mp3$)");
  std::smatch match;
  if (!std::regex_match(name, match, voice)) return "";
  const auto found = std::find(kFeelings.begin(), kFeelings.end(), match[1].str());
  return found == kFeelings.end() ? "" : *found;
}

// One decoded sound of the game. Later steps keep pointers to these, so the lists that own them
// must not grow any more by then.
struct Baked {
  std::string name;  // within the resource folder
  std::vector<Samples> channels;
  float loudness = 0;
};

// What a voice's feeling may be told by: the pitch it takes and how it moves, its syllables, and its colour.
std::vector<float> featuresOfVoice(const Samples& samples) {
  // A voice gives 8 + 6 = 14 numbers in a set order, with zeros where nothing is sung. The
  // comparison goes by place, so each path must add the same features.
  constexpr size_t kContourPoints = 8;
  const std::vector<float> keys = pitchTrackOf(samples);
  std::vector<float> sung;
  size_t syllables = 0, first = keys.size(), last = 0;
  for (size_t k = 0; k < keys.size(); ++k) {
    if (keys[k] == 0) continue;
    // A syllable begins with the first sung frame, or after at least two frames without pitch, so
    // a single dropout does not split one. Keys 60, 0, 61, 0, 0, 62 make two syllables. k >= 2
    // keeps the look back inside the track.
    syllables += sung.empty() || (k >= 2 && keys[k - 1] == 0 && keys[k - 2] == 0);
    sung.push_back(keys[k]);
    first = std::min(first, k);
    last = k;
  }
  std::vector<float> features;
  for (size_t p = 0; p < kContourPoints; ++p) {
    // Picks eight points spread evenly over the sung frames, the first and last included: 15
    // frames give 0, 2, 4 up to 14. With fewer than eight frames some are repeated.
    features.push_back(sung.empty() ? 0 : sung[p * (sung.size() - 1) / (kContourPoints - 1)]);
  }
  float tremble = 0;
  // Measures the bend at each frame. A steady glide 60, 61, 62 adds 0, while 60, 62, 60 adds 4, so
  // trembling counts and sliding does not.
  for (size_t k = 2; k < sung.size(); ++k) tremble += std::abs(sung[k] - 2 * sung[k - 1] + sung[k - 2]);
  features.push_back(sung.size() > 2 ? tremble / sung.size() : 0);
  features.push_back(sung.empty() ? 0 : (last - first + 1) * 0.01f);                            // seconds
  // Unpitched frames inside the voice lower this share: 8 sung frames between frames 10 and 19
  // give 0.8.
  features.push_back(sung.empty() ? 0 : static_cast<float>(sung.size()) / (last - first + 1));  // how much is sung
  features.push_back(static_cast<float>(syllables));

  // The colour: where the energy lies in the spectrum, and how fast its level flickers.
  const Spectrogram spectrogram = spectrogramOf(samples);
  double centre = 0, weight = 0, flicker = 0;
  float previous = 0;
  for (const auto& frame : spectrogram.frames) {
    double power = 0, moment = 0;
    for (size_t band = 0; band < frame.size(); ++band) {
      // Bands are in decibels and have to be turned back into power before they can be added.
      const double p = std::pow(10.0, frame[band] / 10);
      power += p;
      moment += p * band;
    }
    // The small term keeps the logarithm finite for a frame without power.
    const float level = static_cast<float>(10 * std::log10(power + 1e-12));
    // Near-silent frames are left out. previous is not changed for them, so the flicker compares a
    // frame with the last one that was loud enough.
    if (level < -30) continue;
    centre += moment;
    weight += power;
    flicker += std::abs(level - previous);
    previous = level;
  }
  // The mean band, weighted by power, so loud frames count for more than soft ones.
  features.push_back(static_cast<float>(weight > 0 ? centre / weight : 0));
  features.push_back(static_cast<float>(flicker / std::max<size_t>(1, spectrogram.frames.size())));
  return features;
}

// How often the voice nearest to each voice, over features each scaled to the spread that it has, has its feeling.
float nearestNeighbourAgreement(const std::vector<std::pair<std::string, std::vector<float>>>& voices) {
  const size_t dimensions = voices.front().second.size();
  std::vector<float> spread(dimensions);
  for (size_t d = 0; d < dimensions; ++d) {
    double sum = 0, squares = 0;
    for (const auto& voice : voices) {
      sum += voice.second[d];
      squares += voice.second[d] * voice.second[d];
    }
    const double mean = sum / voices.size();
    // The standard deviation of the feature. The lower bound stops rounding from giving the root a
    // negative number, and keeps the spread above 0 for a feature that is the same in all voices,
    // since the distances are divided by it.
    spread[d] = static_cast<float>(std::sqrt(std::max(1e-9, squares / voices.size() - mean * mean)));
  }
  size_t agreed = 0;
  for (const auto& [feeling, features] : voices) {
    float nearest = std::numeric_limits<float>::max();
    std::string nearestFeeling;
    for (const auto& other : voices) {
      // A voice is told from the others by its address, not its content; this works because both
      // loops take references into the same list.
      if (&other.second == &features) continue;
      float distance = 0;
      // The squared distance is enough, since it is merely compared. Dividing by the spread lets
      // seconds, keys and band numbers weigh alike.
      for (size_t d = 0; d < dimensions; ++d) distance += std::pow((features[d] - other.second[d]) / spread[d], 2.f);
      if (distance < nearest) {
        nearest = distance;
        nearestFeeling = other.first;
      }
    }
    agreed += nearestFeeling == feeling;
  }
  return static_cast<float>(agreed) / voices.size();
}

// Measured as the game hears them: decoded from their files.
TEST(GameSounds, EvenDistinctStartAtOnceAndNeitherClipNorClick) {
  constexpr float kEffectWindow = 6;     // LU from the quietest effect to the loudest
  constexpr float kAboveTheMusic = 3;    // LU from the loudest song to the quietest effect
  constexpr float kEvenWithin = 2;       // LU among the voices, and among the songs
  constexpr float kCeiling = -1;         // dBTP
  constexpr float kFeelingsTold = 0.6f;  // of the voices, whose nearest is one of the same feeling
  TestRuntime test;
  const fs::path folder = test.runtime.files().path("");
  const Sources sources;
  std::vector<Baked> songs, effects;
  for (const fs::path& file : filesUnder(folder)) {
    if (file.extension() != ".mp3" && file.extension() != ".wav") continue;
    const std::string name = fs::relative(file, folder).string();
    SCOPED_TRACE(name);
    const StereoSamples sound = decodeSoundFile(file);
    // The measures turn seconds into samples at kSampleRate, so at another rate their results
    // would mean nothing.
    ASSERT_EQ(sound.framesPerSecond, kSampleRate);
    Baked baked{.name = name, .channels = {Samples(sound.samples.size() / 2), Samples(sound.samples.size() / 2)}};
    for (size_t i = 0; i < sound.samples.size(); ++i) baked.channels[i % 2][i / 2] = sound.samples[i] / 32768.f;
    const Samples& left = baked.channels[0];
    // The check of the start below reads the first 0.05 seconds, so a shorter sound must stop the
    // test here.
    ASSERT_GT(left.size(), samplesIn(0.1));
    EXPECT_LT(20 * std::log10(truePeakOf(baked.channels)), kCeiling);
    const float peak = peakOf(left);
    // Within 0.05 seconds the sound must reach a twentieth of its peak, which is 26 dB below it.
    EXPECT_GT(peakOf({left.begin(), left.begin() + samplesIn(0.05)}), peak / 20) << "starts late";
    // -32 dB is about 0.025 of full scale. As the first sample is this close to zero, the next
    // check holds the last one near zero too, which serves single sounds and loops alike.
    EXPECT_LT(std::abs(left.front()), gainOf(-32)) << "starts with a click";
    EXPECT_LT(std::abs(left.back() - left.front()), gainOf(-32)) << "ends with a click, or has a seam";
    baked.loudness = integratedLoudnessOf(baked.channels);
    // Must stop the test, as at() below throws for a name that it does not know.
    ASSERT_TRUE(sources.loudness.contains(name)) << "has no source";
    EXPECT_NEAR(baked.loudness, sources.loudness.at(name), 0.5) << "is not as loud as its source asks";
    (sources.songs.contains(name) ? songs : effects).push_back(std::move(baked));
  }
  // The ranges below take the least and the greatest of each list, which an empty list does not
  // have.
  ASSERT_FALSE(songs.empty());
  ASSERT_FALSE(effects.empty());

  // Returns the quietest and the loudest sound, in that order.
  const auto range = [](const std::vector<const Baked*>& sounds) {
    const auto [least, most] = std::minmax_element(
        sounds.begin(), sounds.end(), [](const Baked* a, const Baked* b) { return a->loudness < b->loudness; });
    return std::pair{*least, *most};
  };
  std::vector<const Baked*> allSongs, allEffects, voices;
  // From here on songs and effects must stay unchanged, as these lists point into them.
  for (const Baked& song : songs) allSongs.push_back(&song);
  for (const Baked& effect : effects) {
    allEffects.push_back(&effect);
    if (!feelingOf(effect.name).empty()) voices.push_back(&effect);
  }
  ASSERT_FALSE(voices.empty());
  const auto [quietSong, loudSong] = range(allSongs);
  const auto [quietEffect, loudEffect] = range(allEffects);
  const auto [quietVoice, loudVoice] = range(voices);
  EXPECT_LE(loudEffect->loudness - quietEffect->loudness, kEffectWindow)
      << quietEffect->name << ", " << loudEffect->name;
  EXPECT_GE(quietEffect->loudness - loudSong->loudness, kAboveTheMusic) << quietEffect->name << ", " << loudSong->name;
  EXPECT_LE(loudVoice->loudness - quietVoice->loudness, kEvenWithin) << quietVoice->name << ", " << loudVoice->name;
  EXPECT_LE(loudSong->loudness - quietSong->loudness, kEvenWithin) << quietSong->name << ", " << loudSong->name;

  // No two effects are as alike as two steps of one recipe that only its pitch tells apart.
  std::vector<Spectrogram> spectrograms;
  spectrograms.reserve(effects.size());
  for (const Baked& effect : effects) spectrograms.push_back(spectrogramOf(effect.channels[0]));
  float closestStep = std::numeric_limits<float>::max();
  std::vector<std::pair<float, std::string>> others;
  for (size_t a = 0; a < effects.size(); ++a) {
    for (size_t b = a + 1; b < effects.size(); ++b) {
      const float distance = distanceBetween(spectrograms[a], spectrograms[b]);
      // Pairs from one recipe set the measure: the closest of them shows how alike two sounds are
      // that differ in pitch alone. The remaining pairs are kept with their names for the report.
      // Without a pair from one recipe, closestStep would stay at the largest float and each other
      // pair would be reported.
      if (sources.arePitchSteps(effects[a].name, effects[b].name)) {
        closestStep = std::min(closestStep, distance);
      } else {
        others.emplace_back(distance, effects[a].name + " and " + effects[b].name);
      }
    }
  }
  // Sorted by distance, so the loop can stop at the first pair that is far enough apart, and the
  // front is the closest pair for the summary.
  std::sort(others.begin(), others.end());
  for (const auto& [distance, pair] : others) {
    if (distance > closestStep) break;
    ADD_FAILURE() << pair << " are " << distance << " dB apart, closer than two steps of one recipe";
  }
  const auto& [closestOther, closestPair] = others.front();

  std::vector<std::pair<std::string, std::vector<float>>> features;
  features.reserve(voices.size());
  for (const Baked* voice : voices) features.emplace_back(feelingOf(voice->name), featuresOfVoice(voice->channels[0]));
  // 0.6 means that for six voices in ten the nearest other voice has the same feeling.
  const float told = nearestNeighbourAgreement(features);
  EXPECT_GE(told, kFeelingsTold);

  // Printed whether or not the checks pass, so that one can see how near the set is to its limits
  // when a sound is changed.
  std::cout << "effects " << quietEffect->loudness << " (" << quietEffect->name << ") to " << loudEffect->loudness
            << " (" << loudEffect->name << ") LUFS; voices " << quietVoice->loudness << " to " << loudVoice->loudness
            << "; songs " << quietSong->loudness << " to " << loudSong->loudness << " (" << loudSong->name << ")\n"
            << "closest pitch steps " << closestStep << " dB apart; closest others " << closestOther << " ("
            << closestPair << ")\nfeelings told apart " << told * 100 << "%\n";
}

}  // namespace
}  // namespace wz::bake
