#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace wz::bake {

// A `.collage` file: films and stills that a script puts together from the pictures of other drawings.
bool isCollage(const fs::path& source);

// The drawings and the score that it names. None for a broken one, whose fault shows when it is baked.
std::vector<fs::path> ingredientsOf(const fs::path& collage, const fs::path& artFolder);

// Its stills as PNG files and its films as MP4.
Outputs bakeCollage(const fs::path& collage, const fs::path& artFolder);

}  // namespace wz::bake
