#pragma once

#include <string>

#include "bake/sounds/score.h"

namespace wz::bake {

// Plays a score on the General MIDI sound font, in stereo.
Clip playScore(const Score& score, const std::string& fileName);

}  // namespace wz::bake
