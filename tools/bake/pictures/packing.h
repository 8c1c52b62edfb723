#pragma once

#include <vector>

#include "bake/pictures/bitmap.h"

namespace wz::bake {

// Sets each cell's x and y so that none overlap, and returns the rectangle around them all. Cells of even sizes get
// even places. Throws if they do not fit into the largest image.
PixelRect pack(std::vector<PixelRect>& cells);

}  // namespace wz::bake
