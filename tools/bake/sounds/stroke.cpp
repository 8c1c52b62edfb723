/*
 * Renders a stroke's contours into one value per sample; both methods start from the same sine
 * wave and overwrite it in place.
 */
#include "bake/sounds/stroke.h"

#include <algorithm>

namespace wz::bake {
namespace {

// A sine wave at the stroke's rate.
Samples swayOf(const Stroke& stroke) {
  Samples sway(stroke.sampleCount());
  float phase = 0;
  for (size_t i = 0; i < sway.size(); ++i) {
    sway[i] = std::sin(kTurn * phase);
    // Adding up the phase lets the rate change without a jump in the wave.
    phase = std::fmod(phase + stroke.rate.at(stroke.progressAt(i)) / kSampleRate, 1.f);
  }
  return sway;
}

float ramp(size_t samples, float seconds) {
  const float t = std::min(1.f, samples / (seconds * kSampleRate));
  return t * t * (3 - 2 * t);
}

}  // namespace

Samples Stroke::frequencies() const {
  Samples result = swayOf(*this);
  for (size_t i = 0; i < result.size(); ++i) {
    result[i] = hertzOf(pitch.at(progressAt(i)) + shift + wobble.at(progressAt(i)) * result[i]);
  }
  return result;
}

Samples Stroke::levels(float attack, float release) const {
  Samples result = swayOf(*this);
  for (size_t i = 0; i < result.size(); ++i) {
    // The sine's peak leaves the level alone and its trough takes off all of `flutter`: at 0.4 the
    // level swings between 1 and 0.6.
    const float tremble = 1 - flutter.at(progressAt(i)) * (1 - result[i]) / 2;
    result[i] = shape.at(progressAt(i)) * tremble * ramp(i, attack) * ramp(result.size() - 1 - i, release);
  }
  return result;
}

}  // namespace wz::bake
