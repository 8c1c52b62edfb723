#pragma once

#include <string_view>
#include <vector>

namespace wz::bake {

struct Chord {
  // "C", "F#m", "G7", "Dsus4", "C/E". Throws at anything else.
  static Chord parse(std::string_view name);

  // The MIDI key of one of its tones, no lower than `lowest`. The tones '1' to '9' count upwards from there, which
  // keeps neighbouring chords close together; 'r' is the bass note, and 't', 'f', 'o' the third, fifth and octave
  // above.
  int key(char tone, int lowest) const;
  static bool isTone(char letter);

  bool operator==(const Chord&) const = default;

  int root = 0;                // semitones above C
  int bass = 0;                // likewise
  std::vector<int> intervals;  // semitones above the root
};

}  // namespace wz::bake
