/*
 * Synthesises strokes and finds the function for an instrument by name. Each function here starts
 * from the stroke's frequency at every sample, builds a raw wave, brings it to a common level and
 * only then applies the stroke's level curve, so that the curve does not upset the levelling.
 * Struck materials and creaks are levelled by their peak, tones and noises by their RMS. Random
 * values come from the `Dice` passed in.
 */
#include "bake/sounds/instruments.h"

#include <algorithm>
#include <array>

#include "bake/sounds/statement.h"
#include "bake/sounds/voice.h"

namespace wz::bake {
namespace {

constexpr float kHighestOvertone = 12000;  // hertz; above it there is only harshness
constexpr float kSustainedRms = 0.35f;

// One way in which a struck thing rings.
struct Mode {
  float ratio;  // to the stroke's pitch
  float level;
  float life;  // fraction of the stroke after which it is 60 dB down
};

struct Material {
  std::string_view name;
  float attack;  // seconds; a soft beater is slower
  float knock;   // level of the noise of the blow itself
  // Unused places at the end are zero, and `strike` stops at the first mode of level 0, so there
  // must be no gap between modes.
  std::array<Mode, 8> modes;
};

// clang-format off
constexpr std::array kMaterials{
    Material{"wood", .0007f, .5f, {{{1, 1, 1}, {1.58f, .7f, .7f}, {2.31f, .6f, .55f}, {3.17f, .45f, .4f}, {4.43f, .3f, .3f}, {6.1f, .2f, .2f}, {8.3f, .1f, .12f}}}},
    Material{"bar", .001f, .12f, {{{1, 1, 1}, {4, .3f, .3f}, {9.9f, .08f, .1f}}}},
    Material{"drum", .003f, .1f, {{{1, 1, 1}, {1.59f, .45f, .6f}, {2.14f, .3f, .45f}, {2.92f, .18f, .3f}, {4.1f, .1f, .2f}}}},
    Material{"bell", .001f, .03f, {{{1, 1, 1}, {1.003f, .3f, .9f}, {2, .35f, .6f}, {3.01f, .16f, .4f}, {4.17f, .12f, .25f}, {5.43f, .07f, .15f}}}},
    Material{"metal", .0005f, .3f, {{{1, 1, 1}, {1.47f, .6f, .9f}, {2.09f, .7f, .7f}, {2.56f, .45f, .6f}, {3.39f, .4f, .45f}, {4.61f, .3f, .35f}, {5.83f, .2f, .25f}, {7.7f, .12f, .15f}}}},
    Material{"glass", .0004f, .08f, {{{1, 1, 1}, {1.008f, .4f, .9f}, {2.32f, .45f, .55f}, {4.25f, .22f, .3f}, {6.63f, .1f, .18f}}}},
    Material{"string", .002f, .04f, {{{1, 1, 1}, {2, .6f, .7f}, {3, .38f, .5f}, {4.004f, .2f, .38f}, {5.01f, .1f, .3f}, {6.02f, .1f, .22f}, {7.03f, .07f, .17f}, {8.05f, .04f, .12f}}}},
};
// clang-format on

void addPartial(Samples& samples, const Samples& frequencies, float ratio, float level, float decay) {
  // Counted in turns and wrapped at 1, so that it stays precise in long strokes. Adding it up
  // sample by sample lets the pitch glide without jumps in the wave.
  float phase = 0;
  // Stops once a decaying partial is 100 dB below full level.
  for (size_t i = 0; i < samples.size() && std::abs(level) > 1e-5f; ++i) {
    const float hertz = frequencies[i] * ratio;
    // Full level up to 9000 hertz, then a straight fade to nothing at 12000: 10500 gets half. This
    // also keeps high partials from folding back as false tones.
    samples[i] += level * std::sin(kTurn * phase) * std::clamp(4 * (1 - hertz / kHighestOvertone), 0.f, 1.f);
    phase = std::fmod(phase + hertz / kSampleRate, 1.f);
    level *= decay;
  }
}

// The factor for each sample that loses 60 dB in that time.
float decayOver(float seconds) { return gainOf(-60 / (seconds * kSampleRate)); }

// `levels` must be at least as long as `samples`.
Samples shaped(Samples samples, const Samples& levels) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= levels[i];
  return samples;
}

Samples sustained(Samples samples, const Stroke& stroke) {
  scale(samples, kSustainedRms / rmsOf(samples));
  return shaped(std::move(samples), stroke.levels(0.003f, 0.01f));
}

Samples strike(const Material& material, const Stroke& stroke, Dice& dice) {
  const Samples frequencies = stroke.frequencies();
  Samples samples(frequencies.size());
  float sign = 1;  // modes that all start upwards would add up to a spike
  for (const Mode& mode : material.modes) {
    if (mode.level == 0) break;
    // Modes close to the stroke's pitch keep their level and sign, whatever `bright` is; the
    // others take turns, starting downwards. With `bright` 1, "bar" gets 1, -0.3 and 0.08.
    const float level = mode.level * (mode.ratio < 1.1f ? 1 : stroke.bright * (sign = -sign));
    addPartial(samples, frequencies, mode.ratio, level, decayOver(stroke.len * mode.life));
  }

  // The knock is noise around five times the starting pitch, at most 5000 hertz: a stroke at 400
  // hertz knocks around 2000. It loses 60 dB in 25 milliseconds, however long the stroke.
  Filter colour(std::min(frequencies[0] * 5, 5000.f), 0.8f);
  float knock = 3 * material.knock * stroke.bright;
  const float knockDecay = decayOver(0.025f);
  for (size_t i = 0; i < samples.size() && knock > 1e-5f; ++i) {
    samples[i] += colour.step(dice.roll()).band * (knock *= knockDecay);
  }
  scale(samples, 1 / peakOf(samples));
  return shaped(std::move(samples), stroke.levels(material.attack, 0.005f));
}

// A whistle; with more `bright`, a reed.
Samples tone(const Stroke& stroke, Dice&) {
  const Samples frequencies = stroke.frequencies();
  Samples samples(frequencies.size());
  float level = 1;
  // Each harmonic is weaker than the last by the same factor: 1/8 with `bright` 1, a half with 7.
  // With 0 only the pure sine is left.
  for (int harmonic = 1; harmonic <= 12; ++harmonic, level *= stroke.bright / (stroke.bright + 7)) {
    // A decay of 1 keeps the partials steady; only the stroke's level curve ends them.
    addPartial(samples, frequencies, static_cast<float>(harmonic), level, 1);
  }
  return sustained(std::move(samples), stroke);
}

Samples noise(const Stroke& stroke, Dice& dice) {
  // The buffer holds frequencies at first, and each is read before its place takes the sound.
  Samples samples = stroke.frequencies();
  Filter band, soften;
  for (float& sample : samples) {
    const float hertz = sample;
    band.tune(hertz, stroke.q);
    soften.tune(hertz * 2.5f, 0.7f);
    // A band holds more of the noise the higher it lies.
    sample = soften.step(band.step(dice.roll()).band).low / std::sqrt(hertz);
  }
  return sustained(std::move(samples), stroke);
}

// Sticking and slipping: uneven pulses at `rate` into a body that rings at `pitch`.
Samples creak(const Stroke& stroke, Dice& dice) {
  constexpr std::array kBodyRatios{1.f, 1.73f, 2.9f};
  constexpr float kUnevenness = 0.1f;
  Samples samples = stroke.frequencies();
  std::array<Filter, kBodyRatios.size()> body;
  Filter soften(4000, 0.7f);
  float untilPulse = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    float pulse = 0;
    // Counts down in pulses rather than seconds, so a changing `rate` takes effect at once. The
    // first sample sets off a pulse.
    if ((untilPulse -= stroke.rate.at(stroke.progressAt(i)) / kSampleRate) <= 0) {
      // Added to what is left, not set anew, so that the overshoot of each pulse is not lost and
      // the rate does not drift.
      untilPulse += 1 + kUnevenness * dice.roll();
      pulse = 1 + 3 * kUnevenness * dice.roll();
    }
    float ring = 0;
    for (size_t k = 0; k < body.size(); ++k) {
      body[k].tune(samples[i] * kBodyRatios[k], stroke.q);
      // Higher resonances are weakened by the square of their ratio: 1.73 leaves about a third.
      // `samples[i]` is still the pitch here and may be overwritten only after this loop.
      ring += body[k].step(pulse).band / (kBodyRatios[k] * kBodyRatios[k]);
    }
    samples[i] = soften.step(ring).low;
  }
  scale(samples, 1 / peakOf(samples));
  return shaped(std::move(samples), stroke.levels(0.003f, 0.01f));
}

}  // namespace

// The built-in names are tried before the materials, so a material called "tone" would never be
// reached. The returned function keeps a reference to its material, which is sound because the
// table lasts as long as the program.
Instrument findInstrument(std::string_view name) {
  if (name == "tone") return tone;
  if (name == "noise") return noise;
  if (name == "creak") return creak;
  if (name == "voice") return speak;
  for (const Material& material : kMaterials) {
    if (material.name == name)
      return [&material](const Stroke& stroke, Dice& dice) { return strike(material, stroke, dice); };
  }
  throwUnknown("instrument", name);
}

}  // namespace wz::bake
