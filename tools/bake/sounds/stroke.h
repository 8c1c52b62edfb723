#pragma once

#include <string>

#include "bake/sounds/contour.h"
#include "bake/sounds/signal.h"

namespace wz::bake {

// One note, knock, hiss or syllable. The fields are the settings of a recipe's layer; times are seconds.
struct Stroke {
  Contour pitch = 69;   // MIDI key
  Contour shape = 1;    // level
  Contour rate = 6;     // hertz, of `wobble` and `flutter`, or a creak's pulses
  Contour wobble = 0;   // semitones
  Contour flutter = 0;  // how deeply the level trembles, 0 to 1
  float len = 0.2f;
  float gain = 1;
  float bright = 1;  // weight of the overtones
  float q = 2;       // how narrow the band of a noise or a creak is
  float size = 1;    // of the throat: 1 is a wuzzlet's
  float breath = 0.05f;
  std::string say = "a";
  float shift = 0;  // semitones on top of `pitch`

  size_t sampleCount() const { return samplesIn(len); }
  float progressAt(size_t sample) const { return static_cast<float>(sample) / sampleCount(); }

  // For each sample: the frequency with its wobble, and the level with its flutter and click-free ends.
  Samples frequencies() const;
  Samples levels(float attack, float release) const;
};

}  // namespace wz::bake
