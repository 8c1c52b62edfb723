#pragma once

#include <string>
#include <vector>

#include "bake/sounds/signal.h"
#include "bake/sounds/statement.h"

namespace wz::bake {

// A finished sound: one or two channels of equal length.
struct Clip {
  std::string fileName;
  std::vector<Samples> channels;
};

// The last steps, common to effects and songs.
struct Mastering {
  float loudness = -17;  // LUFS, see integratedLoudnessOf
  float room = 0.1f;     // how much reverberation; 1 is about as loud as the sound itself
  float tail = 0.5f;     // seconds for the reverberation to die away
  float loop = 0;        // seconds; what rings on beyond is folded back to the start. 0 for a sound that ends

  // Throws if the setting is none of these.
  void set(const Statement::Setting& setting);
};

// Throws if the clip is silent.
void master(Clip& clip, const Mastering& mastering);

}  // namespace wz::bake
