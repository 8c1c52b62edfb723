/*
 * Measures sounds and holds down their peaks, working on plain sample buffers. Loudness runs each
 * channel through the K weighting and averages gated blocks; the spectrogram takes windowed
 * Fourier transforms; the pitch track compares the signal with itself at growing lags. The true
 * peak and the limiter share one oversampler, so both see the same height between samples. Where
 * several channels are limited or weighed for loudness, the first one's length stands for all, so
 * there must be at least one and their lengths must agree.
 */
#include "bake/sounds/measures.h"

#include <algorithm>
#include <complex>
#include <numeric>

namespace wz::bake {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70;  // LUFS
constexpr double kRelativeGate = -10;  // LU

// A second-order filter with a0 already divided out. z1 and z2 carry what earlier samples still
// contribute, so one filter serves a single channel, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two filters of the K weighting, for this sample rate: a shelf of 4 dB above 1.7 kHz and a cut below 38 Hz.
std::array<Biquad, 2> kWeighting() {
  // step() has no a0, so all the coefficients are divided by it here; the state starts at zero.
  const auto normalised = [](double b0, double b1, double b2, double a0, double a1, double a2) {
    return Biquad{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
  };
  const double turn = 2 * std::numbers::pi / kSampleRate;
  double w = turn * 1681.974450955533, alpha = std::sin(w) / (2 * 0.7071752369554196);
  const double a = std::pow(10, 3.999843853973347 / 40), root = std::sqrt(a), c = std::cos(w);
  const Biquad shelf =
      normalised(a * ((a + 1) + (a - 1) * c + 2 * root * alpha), -2 * a * ((a - 1) + (a + 1) * c),
                 a * ((a + 1) + (a - 1) * c - 2 * root * alpha), (a + 1) - (a - 1) * c + 2 * root * alpha,
                 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - 2 * root * alpha);
  w = turn * 38.13547087602444;
  alpha = std::sin(w) / (2 * 0.5003270373238773);
  const Biquad cut = normalised((1 + std::cos(w)) / 2, -(1 + std::cos(w)), (1 + std::cos(w)) / 2, 1 + alpha,
                                -2 * std::cos(w), 1 - alpha);
  return {shelf, cut};
}

// The lower bound keeps the logarithm finite: a power of zero gives about -300.7, far under both
// gates.
double lufsOf(double power) { return -0.691 + 10 * std::log10(std::max(power, 1e-30)); }

// Values between the samples, from a windowed sinc over 16 of them.
class Oversampler {
 public:
  static constexpr int kPhases = 4;
  static constexpr int kReach = 8;

  // Phase 0 is the sample itself and needs no taps, which leaves the quarter points 1 to 3. There
  // x is never a whole number, so the sinc doesn't divide by zero, and it stays within 7.75 of the
  // point, inside the window's reach of 8.
  Oversampler() {
    for (int phase = 1; phase < kPhases; ++phase) {
      for (int k = -kReach + 1; k <= kReach; ++k) {
        const double x = k - static_cast<double>(phase) / kPhases;  // distance from the point
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kReach);
        taps_[phase - 1][k + kReach - 1] =
            static_cast<float>(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window);
      }
    }
  }

  // The highest magnitude from sample i up to, but not including, sample i + 1.
  float peakAfter(const Samples& samples, size_t i) const {
    float peak = std::abs(samples[i]);
    for (const auto& taps : taps_) {
      float sum = 0;
      for (int k = -kReach + 1; k <= kReach; ++k) {
        // Signed, because i + k falls below zero near the start. Neighbours beyond either end
        // count as silence.
        const long j = static_cast<long>(i) + k;
        if (j >= 0 && j < static_cast<long>(samples.size())) sum += taps[k + kReach - 1] * samples[j];
      }
      peak = std::max(peak, std::abs(sum));
    }
    return peak;
  }

 private:
  std::array<std::array<float, 2 * kReach>, kPhases - 1> taps_{};
};

// Transforms in place, without scaling. The size must be a power of two, as both the reordering
// and the doubling lengths rely on it.
void fourier(std::vector<std::complex<float>>& data) {
  const size_t n = data.size();
  // Puts the data in bit-reversed order; j is i with its bits mirrored. With n = 8, i = 1 gives j
  // = 4 and swaps, while i = 4 gives j = 1 and is passed over, or the pair would be swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  // Joins neighbouring transforms of half the length into one, until a single one spans all the
  // data.
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<float> turn = std::polar(1.f, -kTurn / length);
    for (size_t i = 0; i < n; i += length) {
      std::complex<float> w = 1;
      for (size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<float> u = data[i + k], v = data[i + k + length / 2] * w;
        data[i + k] = u + v;
        data[i + k + length / 2] = u - v;
      }
    }
  }
}

}  // namespace

float integratedLoudnessOf(const std::vector<Samples>& channels) {
  const size_t length = channels.front().size();
  const size_t block = samplesIn(kBlockSeconds), step = samplesIn(kBlockStepSeconds);
  // Blocks overlap by three quarters: one second gives 0.6 / 0.1 + 1 = 7. A remainder shorter than
  // a step at the end isn't measured.
  const size_t blocks = length <= block ? 1 : (length - block) / step + 1;
  std::vector<double> powers(blocks);
  for (const Samples& samples : channels) {
    // New filters for each channel, or the end of one would ring into the start of the next.
    std::array<Biquad, 2> weighting = kWeighting();
    // squares[i] holds the energy before sample i, so a block's energy is one subtraction however
    // much the blocks overlap.
    std::vector<double> squares(length + 1);  // running sums
    for (size_t i = 0; i < length; ++i) {
      const double heard = weighting[1].step(weighting[0].step(samples[i]));
      squares[i + 1] = squares[i] + heard * heard;
    }
    for (size_t b = 0; b < blocks; ++b) {
      const size_t from = b * step, to = std::min(length, from + block);
      // Dividing by the full block, not by to - from, is what pads a short sound: one of 0.1 s
      // comes out at a quarter of its mean power, 6 dB lower. Channels add up, and doubling a lone
      // one raises it by 3 dB.
      powers[b] += (squares[to] - squares[from]) / block * (channels.size() == 1 ? 2 : 1);
    }
  }

  // Averages powers rather than decibels. Zero means that no block passed the gate.
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (const double power : powers) {
      if (lufsOf(power) <= gate) continue;
      sum += power;
      ++count;
    }
    return count ? sum / count : 0.0;
  };
  const double ungated = meanAbove(kAbsoluteGate);
  if (ungated == 0) return static_cast<float>(kAbsoluteGate);
  // An ungated level of -20 LUFS puts the second gate at -30; one of -65 would put it at -75, so
  // -70 holds instead.
  return static_cast<float>(lufsOf(meanAbove(std::max(kAbsoluteGate, lufsOf(ungated) + kRelativeGate))));
}

float truePeakOf(const std::vector<Samples>& channels) {
  const Oversampler oversampler;
  float peak = 0;
  for (const Samples& samples : channels) {
    for (size_t i = 0; i < samples.size(); ++i) peak = std::max(peak, oversampler.peakAfter(samples, i));
  }
  return peak;
}

// Works out the gain each sample needs, widens every dip by the hold, smooths it and then slows
// the way back up. Channels share one gain curve, so the balance between them doesn't shift.
void limitPeaks(std::vector<Samples>& channels, float ceiling, bool circular) {
  constexpr double kHoldSeconds = 0.002;    // the gain is down before the peak comes and stays down through it
  constexpr double kReleaseSeconds = 0.08;  // and comes back up gently
  const size_t length = channels.front().size();
  const Oversampler oversampler;
  std::vector<float> needed(length, 1);
  bool any = false;
  for (const Samples& samples : channels) {
    for (size_t i = 0; i < length; ++i) {
      const float peak = oversampler.peakAfter(samples, i);
      if (peak <= ceiling) continue;
      // A peak of 1.25 under a ceiling of 1 needs a gain of 0.8. The least over all channels wins.
      needed[i] = std::min(needed[i], ceiling / peak);
      any = true;
    }
  }
  // With nothing over the ceiling the samples are left untouched, bit for bit.
  if (!any) return;

  const long hold = static_cast<long>(samplesIn(kHoldSeconds));
  const long n = static_cast<long>(length);
  const auto at = [&](const std::vector<float>& values, long i) {
    // The remainder of a negative number is negative in C++, hence the second one: with n = 100,
    // -3 becomes 97.
    if (circular) return values[((i % n) + n) % n];
    return i < 0 || i >= n ? 1.f : values[i];
  };
  std::vector<float> held(length);
  for (long i = 0; i < n; ++i) {
    float least = 1;
    for (long k = -hold; k <= hold; ++k) least = std::min(least, at(needed, i + k));
    held[i] = least;
  }
  // An average over the hold on either side is never above what any moment within the hold needs.
  std::vector<float> gain(length);
  // For a lone need of 0.8, the held dip covers the whole average at the peak, which gives exactly
  // 0.8; the ramp reaches 1 again just beyond twice the hold on either side.
  for (long i = 0; i < n; ++i) {
    double sum = 0;
    for (long k = -hold; k <= hold; ++k) sum += at(held, i + k);
    gain[i] = static_cast<float>(sum / (2 * hold + 1));
  }
  // The rise per sample. Coming back from 0.8 takes a fifth of the release, 16 ms.
  const float recovery = 1.f / samplesIn(kReleaseSeconds);  // all the way up within the release
  float level = circular ? gain.back() : 1;
  // A dip near the end of a loop must still be recovering at its start. The first round finds the
  // level at the end and the second carries it over. Both can only lower the gain, so the ceiling
  // still holds.
  for (int round = 0; round < (circular ? 2 : 1); ++round) {
    for (float& g : gain) g = level = std::min(g, level + recovery);
  }
  for (Samples& samples : channels) {
    for (size_t i = 0; i < length; ++i) samples[i] *= gain[i];
  }
}

Spectrogram spectrogramOf(const Samples& samples) {
  constexpr size_t kWindow = 4096;
  constexpr float kLowestHertz = 100;
  const size_t hop = samplesIn(0.02);
  std::array<std::pair<size_t, size_t>, Spectrogram::kBands> bins;  // from, to
  for (size_t band = 0; band < bins.size(); ++band) {
    // The transform bin of a band's lower edge. Six bands make an octave, so the 42 bands span
    // seven, from 100 to 12800 Hz.
    const auto bin = [&](double sixths) {
      return static_cast<size_t>(std::lround(kLowestHertz * std::exp2(sixths / 6) * kWindow / kSampleRate));
    };
    // Low bands can be narrower than a bin. If both edges round to 9, the band still takes bin 9
    // rather than nothing.
    bins[band] = {bin(band), std::max(bin(band + 1), bin(band) + 1)};
  }

  Spectrogram result;
  std::vector<std::complex<float>> data(kWindow);
  float loudest = -1000;
  // Windows that run past the end are filled up with zeros, so even a very short sound has a
  // frame; an empty one has none.
  for (size_t start = 0; start < samples.size(); start += hop) {
    for (size_t i = 0; i < kWindow; ++i) {
      const size_t at = start + i;
      const float window = 0.5f - 0.5f * std::cos(kTurn * i / kWindow);
      data[i] = at < samples.size() ? samples[at] * window : 0.f;
    }
    fourier(data);
    auto& frame = result.frames.emplace_back();
    for (size_t band = 0; band < bins.size(); ++band) {
      // Keeps the logarithm finite for silence, at -200 dB.
      double power = 1e-20;
      for (size_t b = bins[band].first; b < bins[band].second; ++b) power += std::norm(data[b]);
      frame[band] = static_cast<float>(10 * std::log10(power));
      loudest = std::max(loudest, frame[band]);
    }
  }
  // The loudest cell is known only after all frames are done. It becomes 0 and the rest end up
  // between the floor and 0.
  for (auto& frame : result.frames) {
    for (float& level : frame) level = std::max(level - loudest, Spectrogram::kFloorDb);
  }
  return result;
}

float distanceBetween(const Spectrogram& a, const Spectrogram& b) {
  double sum = 0;
  size_t count = 0;
  for (size_t f = 0; f < std::max(a.frames.size(), b.frames.size()); ++f) {
    for (size_t band = 0; band < Spectrogram::kBands; ++band) {
      // A frame that one sound lacks counts as the floor, so a difference in length adds to the
      // distance: -10 against a missing frame is 50 dB.
      const float x = f < a.frames.size() ? a.frames[f][band] : Spectrogram::kFloorDb;
      const float y = f < b.frames.size() ? b.frames[f][band] : Spectrogram::kFloorDb;
      // Cells at the floor in both are left out of the mean, or shared silence would make
      // different sounds look alike.
      if (std::max(x, y) <= Spectrogram::kFloorDb) continue;
      sum += std::abs(x - y);
      ++count;
    }
  }
  return count ? static_cast<float>(sum / count) : 0;
}

std::vector<float> pitchTrackOf(const Samples& samples) {
  // At half the rate, which is plenty for a voice.
  constexpr int kRate = kSampleRate / 2;
  constexpr size_t kWindow = kRate * 27 / 1000;
  // Lags are periods in samples, so these bounds limit the pitch to between 70 and 1600 Hz.
  constexpr size_t kShortestLag = kRate / 1600, kLongestLag = kRate / 70;
  constexpr float kClear = 0.2f;  // how far the best match may be from perfect
  Samples half(samples.size() / 2);
  Filter smooth(9000, 0.7f);
  for (size_t i = 0; i < half.size(); ++i) {
    // Both samples of a pair go through the filter, whose state has to follow the full rate, but
    // one output is kept. Without the smoothing, high tones would fold down into the voice's
    // range.
    smooth.step(samples[2 * i]);
    half[i] = smooth.step(samples[2 * i + 1]).low;
  }

  std::vector<float> levels, keys;
  // The furthest sample read is start + j + lag, which this condition keeps inside the buffer. A
  // sound too short for one window gives an empty track.
  for (size_t start = 0; start + kWindow + kLongestLag < half.size(); start += kRate / 100) {
    double energy = 0;
    for (size_t j = 0; j < kWindow; ++j) energy += half[start + j] * half[start + j];
    levels.push_back(static_cast<float>(energy));

    // How unlike itself the signal is one lag later, beside the average over shorter lags.
    std::array<float, kLongestLag + 1> unlike{};
    double running = 0;
    float key = 0;
    for (size_t lag = 1; lag <= kLongestLag; ++lag) {
      double sum = 0;
      for (size_t j = 0; j < kWindow; ++j) {
        const double d = half[start + j] - half[start + j + lag];
        sum += d * d;
      }
      running += sum;
      // The difference at this lag divided by the mean over lags 1 to lag: near 0 for a true
      // repeat, 1 at the first lag. Pure silence has no mean to divide by and counts as unlike.
      unlike[lag] = static_cast<float>(running > 0 ? sum * lag / running : 1);
    }
    // Takes the first clear dip, not the deepest, since multiples of the period match as well and
    // would give a pitch octaves too low. It stops short of the longest lag because lag + 1 is
    // read.
    for (size_t lag = kShortestLag; lag < kLongestLag; ++lag) {
      if (unlike[lag] >= kClear || unlike[lag] > unlike[lag + 1]) continue;
      const float left = unlike[lag - 1], middle = unlike[lag], right = unlike[lag + 1];
      // A parabola through the three points places the dip between whole lags: 0.3, 0.1 and 0.2
      // bend by 0.3 and move it by 0.1 / 0.6, about 0.17 of a sample, to the right.
      const float bend = left - 2 * middle + right;
      const float exact = lag + (bend > 0 ? (left - right) / (2 * bend) : 0);
      // 440 Hz is key 69 and each doubling adds 12, so 880 Hz is 81.
      key = 69 + 12 * std::log2(kRate / exact / 440);
      break;
    }
    keys.push_back(key);
  }
  const float loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (levels[k] < loudest / 1000) keys[k] = 0;  // 30 dB down: a tail, not a voice
  }
  return keys;
}

}  // namespace wz::bake
