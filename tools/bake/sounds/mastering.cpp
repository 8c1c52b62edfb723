#include "bake/sounds/mastering.h"

#include "bake/sounds/measures.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace wz::bake {
namespace {

constexpr float kCeilingDb = -2;     // true peak; the encoder may overshoot it by up to half a decibel
constexpr float kInaudibleDb = -54;  // below the peak
constexpr float kFadeOutSeconds = 0.02f;
constexpr float kLoopLeadSeconds = 0.02f;  // at most
// The encoder smears a sharp attack a little way backwards; a moment of silence keeps the smear from being a click.
constexpr float kLeadSeconds = 0.002f;
constexpr float kRumbleHertz = 40;

// Eight echoes that feed one another, each losing its treble first.
Samples reverberation(const Samples& dry, float tail, size_t channel) {
  constexpr std::array<size_t, 8> kDelays{601, 773, 941, 1171, 1409, 1693, 2003, 2381};  // samples
  constexpr float kDullness = 0.45f;
  struct Echo {
    Samples line;
    float feedback = 0;
    float heard = 0;
  };
  std::array<Echo, kDelays.size()> echoes;
  for (size_t k = 0; k < echoes.size(); ++k) {
    const size_t delay = kDelays[k] + 46 * channel;  // the two ears hear different walls
    echoes[k] = {.line = Samples(delay), .feedback = gainOf(-60.f * delay / samplesIn(tail))};
  }

  Samples wet(dry.size());
  for (size_t i = 0; i < dry.size(); ++i) {
    float sum = 0;
    for (Echo& echo : echoes) {
      echo.heard = std::lerp(echo.line[i % echo.line.size()] * echo.feedback, echo.heard, kDullness);
      sum += echo.heard;
    }
    float sign = 1;
    for (Echo& echo : echoes) {
      echo.line[i % echo.line.size()] = sign * dry[i] + echo.heard - sum * 2 / echoes.size();
      sign = -sign;
    }
    wet[i] = sum;
  }
  return wet;
}

void addRoom(Samples& samples, const Mastering& mastering, size_t channel) {
  samples.resize(samples.size() + samplesIn(mastering.tail));
  Filter rumble(kRumbleHertz, 0.7f);
  for (float& sample : samples) sample = rumble.step(sample).high;
  const Samples wet = reverberation(samples, mastering.tail, channel);
  mixInto(samples, wet, 0, mastering.room * rmsOf(samples) / rmsOf(wet));
}

void foldIntoLoop(std::vector<Samples>& channels, size_t length) {
  for (Samples& samples : channels) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
  }

  // The first time round, a loop starts from silence; so it begins a moment early, where the wave crosses zero.
  const auto height = [&](size_t i) { return std::abs(channels.front()[i]) + std::abs(channels.back()[i]); };
  size_t start = length - 1;
  for (size_t i = length - samplesIn(kLoopLeadSeconds); i < length; ++i) {
    if (height(i) < height(start)) start = i;
  }
  for (Samples& samples : channels) std::rotate(samples.begin(), samples.begin() + start, samples.end());
}

void cutTail(std::vector<Samples>& channels) {
  size_t length = 0;
  for (const Samples& samples : channels) {
    const float inaudible = peakOf(samples) * gainOf(kInaudibleDb);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > inaudible; });
    length = std::max<size_t>(length, samples.rend() - last);
  }
  const size_t fade = samplesIn(kFadeOutSeconds);
  for (Samples& samples : channels) {
    samples.resize(length + fade);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
}

float peakOfAll(const std::vector<Samples>& channels) {
  float peak = 0;
  for (const Samples& samples : channels) peak = std::max(peak, peakOf(samples));
  return peak;
}

}  // namespace

void Mastering::set(const Statement::Setting& setting) {
  const auto& [name, value] = setting;
  if (name == "loud") {
    loudness = parseNumber(value, -60, 0);
  } else if (name == "room") {
    room = parseNumber(value, 0, 2);
  } else if (name == "tail") {
    tail = parseNumber(value, 0.1f, 10);
  } else if (name == "loop") {
    loop = parseNumber(value, 0.1f, 60);
  } else {
    throwUnknown("setting", name);
  }
}

void master(Clip& clip, const Mastering& mastering) {
  std::vector<Samples>& channels = clip.channels;
  if (peakOfAll(channels) == 0) throw std::runtime_error(clip.fileName + " is silent");

  for (size_t channel = 0; channel < channels.size(); ++channel) addRoom(channels[channel], mastering, channel);
  if (mastering.loop > 0) {
    foldIntoLoop(channels, samplesIn(mastering.loop));
  } else {
    cutTail(channels);
    for (Samples& samples : channels) samples.insert(samples.begin(), samplesIn(kLeadSeconds), 0.f);
  }
  // Brought to its loudness, and only the moments that would pass the ceiling are held down. Holding them down makes
  // the whole a little quieter, so it is brought up once more.
  for (int round = 0; round < 3; ++round) {
    const float gain = gainOf(mastering.loudness - integratedLoudnessOf(channels));
    for (Samples& samples : channels) scale(samples, gain);
    limitPeaks(channels, gainOf(kCeilingDb), mastering.loop > 0);
  }
}

}  // namespace wz::bake
