#pragma once

#include <vector>

#include "bake/pictures/bitmap.h"

namespace wz::bake {

// The largest texture that every graphics card we aim at takes: OpenGL ES 3.0 promises no more.
constexpr int kMaxSheetSide = 2048;  // pixels

// A cell placed on a page of a sheet.
struct PlacedCell {
  int page = 0;  // from 0
  PixelRect place;
};

// Places each cell so that none overlap, on as few pages of at most `pageSide` square as it takes, and returns the
// rectangle around each page's cells. Cells of even sizes get even places. Throws if a cell alone is too large.
std::vector<PixelRect> pack(std::vector<PlacedCell>& cells, int pageSide = kMaxSheetSide);

}  // namespace wz::bake
