#pragma once

#include <array>
#include <optional>

#include "levels/castleStyle.h"
#include "levels/cell.h"

namespace wz {

// How much is added to a level that its pictures do not show.
enum class Dressing {
  roofed,    // windows and ornaments in thick walls, and a back wall wherever there is a roof
  indoors,   // the back wall is everywhere
  outdoors,  // no back wall
  bare,      // nothing
};

// What a picture leaves to be decided once the cell's neighbours are known.
struct CellSketch {
  bool plainEarth = false;
  bool column = false;
  std::string_view floorOnTop{};   // takes the place of the cell's corner piece when nothing lies on it
  std::optional<bool> backWall{};  // absent: as the dressing has it
};

struct LevelSketch {
  CastleStyle style{};
  Dressing dressing = Dressing::roofed;
  std::array<std::array<CellSketch, kMaxColumns + kDummyColumns>, kMaxRows> cells{};

  CellSketch& at(int row, int column) { return cells[row - 1][column - 1]; }
  const CellSketch& at(int row, int column) const { return cells[row - 1][column - 1]; }
};

}  // namespace wz
