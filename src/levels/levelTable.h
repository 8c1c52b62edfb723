#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/cell.h"
#include "levels/cellInfo.h"
#include "runtime/core/geometry.h"

namespace wz {

// A beam that enters at the level's top edge, above the middle of a column.
struct Sun {
  int column = 1;
  float angle = 180.f;  // degrees clockwise from straight up

  // Filled in by the level engine; chapter coordinates.
  float startX = 0.f;
  float startY = 0.f;
  float endX = 0.f;
  float endY = 0.f;
  int numMirrors = 0;
};

// One move of a stored solution, as written. The game never reads these; the playtest tool does.
struct SolutionLine {
  int line = 0;  // in the chain's file
  std::string text{};
};

// One level of a chain.
struct LevelTable {
  // From the chain's file.
  bool isRunner = false;     // a corridor between puzzles
  Side side = Side::bottom;  // where it lies against the level before it
  int offset = 0;            // cells along the shared edge: down, or to the right
  int numRows = kMaxRows;
  int numColumns = kMaxColumns;  // dummy columns not counted
  int dummyColumns = 0;
  Cell charInitCell{3, 3};
  std::optional<Cell> exitCell{};  // a puzzle level's gate
  std::optional<Sun> sun{};
  bool racksCanActivateGears = false;
  std::vector<Cell> char2Track{};
  bool isEmpty = false;                          // no grid: before the start level, or destroyed
  std::vector<std::vector<CellEntries>> grid{};  // rows from the top, dummy columns included
  int line = 0;                                  // of the level's heading in the file
  std::vector<SolutionLine> solution{};
  std::vector<std::vector<SolutionLine>> traps{};  // ways of losing, from the start, that a chapter rule must catch

  // Filled in by the level engine when it lays the chain out.
  Vec2 startPoint{};  // top-left corner in chapter coordinates
  Vec2 endPoint{};    // bottom-right corner, without the dummy columns
  bool hasRacks = false;
  std::optional<Side> pinX{};     // the edge that the camera lines up with the screen's
  std::optional<Side> moveDir{};  // where the chain goes on sideways

  // The camera's limits on a runner level, kept by the camera.
  std::optional<float> minX{}, maxX{}, minY{}, maxY{};
  bool minXActivated = false;
  bool maxXActivated = false;

  // Whether the grid has this cell; dummy columns count.
  bool hasCell(int row, int column) const {
    return !isEmpty && row >= 1 && row <= numRows && column >= 1 && column <= numColumns + dummyColumns;
  }
  CellEntries& at(int row, int column) { return grid[row - 1][column - 1]; }
  const CellEntries& at(int row, int column) const { return grid[row - 1][column - 1]; }
};

}  // namespace wz
