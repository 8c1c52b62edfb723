#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace wz::bake {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// One channel; full scale is 1.
using Samples = std::vector<float>;

inline size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline float hertzOf(float key) { return 440 * std::exp2((key - 69) / 12); }
inline float gainOf(float decibels) { return std::pow(10.f, decibels / 20); }

// Adds `from` at an offset in samples; `to` grows as needed.
void mixInto(Samples& to, const Samples& from, size_t offset, float gain);

void scale(Samples& samples, float gain);
float peakOf(const Samples& samples);
float rmsOf(const Samples& samples);

// How loud it seems while it sounds, pauses and tails left out. In decibels, close to LUFS.
float loudnessOf(const std::vector<Samples>& channels);

// The same numbers for the same name on every machine, so that a bake can be repeated.
class Dice {
 public:
  explicit Dice(std::string_view name);

  // From -1 to 1.
  float roll();

 private:
  uint32_t state_ = 2166136261;
};

// A two-pole filter that stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    float low;
    float band;  // as loud as the input at the centre
    float high;
  };

  Filter() = default;
  Filter(float hertz, float q) { tune(hertz, q); }

  void tune(float hertz, float q);
  Bands step(float input);

 private:
  float slope_ = 0;
  float damping_ = 1;
  float band_ = 0;
  float low_ = 0;
};

}  // namespace wz::bake
