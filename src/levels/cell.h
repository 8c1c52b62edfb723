#pragma once

namespace wz {

inline constexpr int kNumChapters = 6;
inline constexpr int kMaxRows = 7;     // of every puzzle level, and the most a runner level has
inline constexpr int kMaxColumns = 9;  // likewise, dummy columns not counted
inline constexpr int kMinRunnerColumns = 4;
inline constexpr int kDummyColumns = 4;    // scenery to the right of a puzzle level that needs it
inline constexpr float kCellSize = 220.f;  // content units

// A place in a level's grid. Everything counts from 1, with row 1 at the top.
struct Cell {
  int row = 0;
  int column = 0;
  int levelNum = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace wz
