#pragma once

#include "bake/files.h"

namespace wz::bake {

// A `.sounds` file of recipes or a `.score`.
bool isSoundSource(const fs::path& source);

// Its sounds as MP3 files whose headers give their exact lengths, or as WAV where a recipe asks for it.
Outputs bakeSounds(const fs::path& source);

}  // namespace wz::bake
