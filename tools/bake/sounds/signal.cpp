/*
 * Mixes, scales and measures buffers of samples, and supplies the noise and the filter for
 * synthesis, one sample per call. The loudness measure filters every channel into one shared list
 * of slice powers, averages these over sliding windows and leaves out the quiet windows before the
 * final mean. Dice and Filter carry state between calls, so their results depend on how often and
 * in what order they are called.
 */
#include "bake/sounds/signal.h"

#include <algorithm>
#include <numeric>

namespace wz::bake {
namespace {

constexpr float kSliceSeconds = 0.025f;
constexpr size_t kSlicesHeardTogether = 8;  // the ear sums about 200 ms
constexpr double kPauseBelow = 0.1;         // of the loudest moment's power

// The mean power of each slice, without the rumble and with the ear's liking for treble.
void addSlicePowers(const Samples& samples, std::vector<double>& powers) {
  Filter rumble(60, 0.5f), treble(1680, 0.71f);
  const size_t slice = samplesIn(kSliceSeconds);
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto [low, band, high] = treble.step(rumble.step(samples[i]).high);
    const float heard = low + 1.26f * band + 1.58f * high;  // a shelf of 4 dB
    powers[i / slice] += heard * heard / slice;
  }
}

}  // namespace

void mixInto(Samples& to, const Samples& from, size_t offset, float gain) {
  to.resize(std::max(to.size(), offset + from.size()));
  for (size_t i = 0; i < from.size(); ++i) to[offset + i] += from[i] * gain;
}

void scale(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

float peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float rmsOf(const Samples& samples) {
  return static_cast<float>(
      std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

float loudnessOf(const std::vector<Samples>& channels) {
  // The extra slices take the unfinished last one and give even a very short sound a full window.
  // One second has 44100 / 1103 = 39 whole slices, so 47 are kept.
  std::vector<double> slices(channels.front().size() / samplesIn(kSliceSeconds) + kSlicesHeardTogether);
  for (const Samples& channel : channels) addSlicePowers(channel, slices);

  std::vector<double> moments;
  for (auto first = slices.begin(); slices.end() - first >= static_cast<long>(kSlicesHeardTogether); ++first) {
    moments.push_back(std::accumulate(first, first + kSlicesHeardTogether, 0.0) / kSlicesHeardTogether);
  }
  // The loudest window is never below a tenth of itself, so at least one survives and the mean has
  // a divisor.
  const double pause = *std::max_element(moments.begin(), moments.end()) * kPauseBelow;
  std::erase_if(moments, [&](double power) { return power < pause; });
  const double power = std::accumulate(moments.begin(), moments.end(), 0.0) / moments.size();
  // One channel is played from both speakers.
  return static_cast<float>(10 * std::log10(power * 2 / channels.size()) - 0.7);
}

Dice::Dice(std::string_view name) {
  for (const char letter : name) state_ = (state_ ^ static_cast<uint8_t>(letter)) * 16777619;
}

float Dice::roll() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly: 0 gives -1, 2^23 gives 0, and the largest value stays
  // just below 1.
  return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
}

void Filter::tune(float hertz, float q) {
  slope_ = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45f));
  damping_ = 1 / q;
}

Filter::Bands Filter::step(float input) {
  constexpr float kAboveDenormals = 1e-18f;  // silence would otherwise decay into very slow numbers
  // Solved so that low, damped band and high add up to the input within the same sample, with no
  // delay in the loop.
  const float high =
      (input + kAboveDenormals - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
  const float band = band_ + slope_ * high;
  const float low = low_ + slope_ * band;
  band_ = band + slope_ * high;
  low_ = low + slope_ * band;
  return {low, band * damping_, high};
}

}  // namespace wz::bake
