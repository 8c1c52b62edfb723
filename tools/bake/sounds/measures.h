#pragma once

#include <array>
#include <vector>

#include "bake/sounds/signal.h"

namespace wz::bake {

// Measures of a finished sound, the same whether it was just played or read back from its file. They are what the
// mastering aims at and what the tests check.

// Integrated loudness in LUFS after EBU R 128: K-weighted, in blocks of 400 ms, gated at -70 LUFS and 10 LU below the
// ungated level. A sound shorter than a block is one block, padded with silence. One channel counts as played from both
// speakers. -70 for silence.
float integratedLoudnessOf(const std::vector<Samples>& channels);

// The highest level between the samples as well as at them (four times oversampled), full scale 1.
float truePeakOf(const std::vector<Samples>& channels);

// Lowers the moments whose true peak would pass `ceiling` (full scale 1), smoothly and on all channels alike, and
// leaves the rest as it is. `circular` for a loop, whose end leads into its start.
void limitPeaks(std::vector<Samples>& channels, float ceiling, bool circular);

// The levels of one sound in sixth-octave bands from 100 Hz, every 20 ms, in decibels below its loudest cell.
struct Spectrogram {
  static constexpr size_t kBands = 42;
  static constexpr float kFloorDb = -60;
  std::vector<std::array<float, kBands>> frames;
};
Spectrogram spectrogramOf(const Samples& samples);

// How far apart two spectrograms lie: the mean difference in decibels over the cells where either sounds. Zero for the
// same sound, however it was encoded; a few decibels for a sound and its copy a tone higher.
float distanceBetween(const Spectrogram& a, const Spectrogram& b);

// The pitch every 10 ms as a MIDI key, or 0 where nothing is sung.
std::vector<float> pitchTrackOf(const Samples& samples);

}  // namespace wz::bake
