/*
 * Sings a word by adding up the harmonics of a moving pitch and sending noise through the same
 * three formants. Each letter stands for a target mouth. Once per block the current mouth moves
 * part of the way to its target, and from it come both the harmonics' levels and the filters'
 * tuning; in between, only the phase, the noise and the filters move on. The first lookup reads
 * the whole word, so an unknown letter throws before anything is sung.
 */
#include "bake/sounds/voice.h"

#include <algorithm>
#include <array>

#include "bake/sounds/statement.h"

namespace wz::bake {
namespace {

constexpr size_t kFormants = 3;
constexpr size_t kHarmonics = 64;
constexpr size_t kBlock = 32;             // samples between two moves of the mouth
constexpr float kHighestHarmonic = 7000;  // hertz
constexpr float kMouthLag = 0.018f;       // seconds
constexpr float kThroatLag = 0.007f;
constexpr float kAirLevel = 1.4f;

struct Mouth {
  std::array<float, kFormants> formants;  // hertz, for a small child
  float open;                             // how much of the upper formants gets out
  // Scales the harmonics and the breath that goes with them; at 0, as for 'f', only `air` is left
  // to sound.
  float voiced;
  float air;
};

struct Letter {
  char name;
  float seconds;  // 0 for a letter that is held
  Mouth mouth;
};

// A time of 0 also marks the letters that share what the others leave over. Case matters: 'M' is a
// held hum, 'm' a short consonant.
constexpr std::array kLetters{
    Letter{'a', 0, {{1050, 1600, 3400}, 1, 1, 0}},
    Letter{'e', 0, {{700, 2500, 3500}, 1, 0.95f, 0}},
    Letter{'i', 0, {{420, 3100, 3800}, 0.9f, 0.8f, 0}},
    Letter{'o', 0, {{640, 1080, 3300}, 0.6f, 0.95f, 0}},
    Letter{'u', 0, {{430, 950, 3100}, 0.3f, 0.85f, 0}},
    Letter{'@', 0, {{760, 1650, 3300}, 0.7f, 0.9f, 0}},
    Letter{'M', 0, {{320, 1300, 2800}, 0.08f, 0.7f, 0}},
    Letter{'R', 0, {{560, 1500, 2000}, 0.9f, 0.8f, 0.05f}},
    Letter{'m', 0.055f, {{320, 1200, 2800}, 0.06f, 0.5f, 0}},
    Letter{'n', 0.05f, {{320, 2000, 3200}, 0.1f, 0.5f, 0}},
    Letter{'l', 0.04f, {{420, 1500, 3600}, 0.35f, 0.55f, 0}},
    Letter{'w', 0.05f, {{360, 760, 3000}, 0.2f, 0.55f, 0}},
    Letter{'y', 0.045f, {{360, 3100, 3900}, 0.7f, 0.6f, 0}},
    Letter{'b', 0.025f, {{280, 900, 2700}, 0.05f, 0.12f, 0}},
    Letter{'d', 0.025f, {{280, 2300, 3500}, 0.1f, 0.12f, 0.08f}},
    Letter{'g', 0.03f, {{280, 2100, 2600}, 0.1f, 0.15f, 0.1f}},
    Letter{'h', 0.035f, {{900, 1900, 3400}, 0.8f, 0.04f, 0.4f}},
    Letter{'f', 0.07f, {{1400, 2800, 5000}, 1, 0, 0.22f}},
    Letter{'p', 0.025f, {{500, 1000, 2500}, 0.5f, 0, 0.25f}},
    Letter{'t', 0.025f, {{3000, 4200, 5500}, 1, 0, 0.25f}},
    Letter{'k', 0.03f, {{1900, 2400, 3500}, 1, 0, 0.3f}},
};

const Letter& letterFor(char name) {
  const auto found = std::find_if(kLetters.begin(), kLetters.end(), [&](const Letter& l) { return l.name == name; });
  if (found == kLetters.end()) throwUnknown("letter", std::string(1, name));
  return *found;
}

// The mouth that the word asks for at a time within the stroke.
const Mouth& mouthAt(const Stroke& stroke, float time) {
  float fixedSeconds = 0;
  int heldLetters = 0;
  for (const char name : stroke.say) {
    fixedSeconds += letterFor(name).seconds;
    heldLetters += letterFor(name).seconds == 0;
  }
  for (const char name : stroke.say) {
    const Letter& letter = letterFor(name);
    // In "mama" with a `len` of 0.3, each 'm' takes 0.055 and each 'a' gets (0.3 - 0.11) / 2 =
    // 0.095. If the consonants alone fill the stroke, held letters get no time. The division
    // happens only at a held letter, so its divisor is at least 1.
    time -= letter.seconds > 0 ? letter.seconds : std::max(0.f, stroke.len - fixedSeconds) / heldLetters;
    if (time < 0) return letter.mouth;
  }
  // Reached when the letters end before the stroke does, as in a word of consonants only. `say`
  // must hold at least one letter.
  return letterFor(stroke.say.back()).mouth;
}

// A block lasts 0.73 ms, so each call covers about 4% of the remaining way for the mouth and 10%
// for the throat. The block must stay shorter than both lags, or the moves would overshoot.
void moveTowards(Mouth& mouth, const Mouth& target) {
  constexpr float kBlockSeconds = static_cast<float>(kBlock) / kSampleRate;
  for (size_t k = 0; k < kFormants; ++k) {
    mouth.formants[k] = std::lerp(mouth.formants[k], target.formants[k], kBlockSeconds / kMouthLag);
  }
  mouth.open = std::lerp(mouth.open, target.open, kBlockSeconds / kMouthLag);
  mouth.voiced = std::lerp(mouth.voiced, target.voiced, kBlockSeconds / kThroatLag);
  mouth.air = std::lerp(mouth.air, target.air, kBlockSeconds / kThroatLag);
}

float formantLevel(const Mouth& mouth, size_t k) {
  return std::array{1.f, 0.75f * mouth.open, 0.3f * mouth.open * mouth.open}[k];
}

// The harmonics' levels. Their power is kept constant, or a high voice would swell whenever one met a formant.
std::array<float, kHarmonics> spectrumOf(const Mouth& mouth, float pitch, const Stroke& stroke) {
  std::array<float, kHarmonics> levels{};
  float power = 0;
  for (size_t h = 0; h < kHarmonics; ++h) {
    const float hertz = pitch * (h + 1);
    float level = h == 0 ? 0.45f : 0;  // a firm fundamental keeps the voice round
    for (size_t k = 0; k < kFormants; ++k) {
      const float width = 110 + 0.06f * mouth.formants[k];
      // Scaling the harmonic by `size` equals dividing the formant by it, as the tuning of the
      // airways does: at size 1.5 a formant of 1050 Hz answers at 700 Hz.
      const float distance = (hertz * stroke.size - mouth.formants[k]) / width;
      level += formantLevel(mouth, k) / (1 + distance * distance) * (h == 0 ? 1 : stroke.bright);
    }
    // Full up to two thirds of the limit, about 4667 Hz, then falling in a line to exactly 0 at
    // 7000 Hz.
    levels[h] = level * std::clamp(3 * (1 - hertz / kHighestHarmonic), 0.f, 1.f) / std::sqrt(h + 1.f);
    power += levels[h] * levels[h];
  }
  // The squares now add up to (0.6 * voiced)^2, wherever the formants lie. This needs a
  // fundamental below the highest harmonic, or there would be no power to divide by.
  for (float& level : levels) level *= 0.6f * mouth.voiced / std::sqrt(power);
  return levels;
}

}  // namespace

Samples speak(const Stroke& stroke, Dice& dice) {
  constexpr float kUnsteadiness = 0.12f;  // no throat holds a pitch exactly
  const Samples frequencies = stroke.frequencies();
  // The envelope doubles as the output buffer: each level is multiplied by its sound below. The
  // release takes at most a third of a short stroke.
  Samples samples = stroke.levels(0.012f, std::min(0.06f, stroke.len / 3));

  Mouth mouth = mouthAt(stroke, 0);
  std::array<float, kHarmonics> spectrum{};
  std::array<Filter, kFormants> airways;
  Filter drift(25, 0.7f), softAir(4500, 0.7f);
  float phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % kBlock == 0) {
      moveTowards(mouth, mouthAt(stroke, static_cast<float>(i) / kSampleRate));
      spectrum = spectrumOf(mouth, frequencies[i], stroke);
      for (size_t k = 0; k < kFormants; ++k) airways[k].tune(mouth.formants[k] / stroke.size, 4);
    }
    float sung = 0;
    // Levels stay 0 from the limit upwards, so the first zero ends the sum: a pitch of 500 Hz
    // needs 13 sines, not 64.
    for (size_t h = 0; h < kHarmonics && spectrum[h] > 0; ++h) {
      // Scattered phases, so that a deep voice does not buzz like a pulse.
      sung += spectrum[h] * std::sin(kTurn * phase * (h + 1) + 0.3f * h * h);
    }
    // Two rolls are used per sample, first for the hiss and then for the drift; another order or
    // number would change every voice.
    const float hiss = softAir.step(dice.roll()).low * (mouth.air + stroke.breath * mouth.voiced) * kAirLevel;
    for (size_t k = 0; k < kFormants; ++k) sung += airways[k].step(hiss).band * formantLevel(mouth, k);
    samples[i] *= sung;
    // Dropping whole turns is inaudible because each harmonic is a whole multiple of the phase.
    phase = std::fmod(phase + frequencies[i] * (1 + kUnsteadiness * drift.step(dice.roll()).low) / kSampleRate, 1.f);
  }
  return samples;
}

}  // namespace wz::bake
