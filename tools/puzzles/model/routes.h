#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/castleStyle.h"
#include "levels/chainGeometry.h"
#include "levels/chapterTable.h"

namespace wz::puzzles {

// How the character gets through the runner levels of a chain: it rolls, drops and boards lifts, and never climbs.
class Routes {
 public:
  // The chain must outlive this.
  Routes(const ChapterTable& chain, int chapter);

  // The column to drag to next, on the shortest way out of the level past as many of the sweets as can be had. It may
  // lie one beyond the grid. Nothing when there is no way out.
  std::optional<int> nextColumn(Cell from, std::span<const Cell> sweets) const;

  // Where a player could be stranded or roll out of the castle, and the sweets that cannot all be had in one pass.
  std::vector<std::string> faults() const;

 private:
  enum class Ground { open, solid, ledge, lift, slopeUp, slopeDown };
  enum class Outcome { blocked, rests, leaves, lost };

  struct Roll {
    Outcome outcome;
    Cell cell;            // counted in the grid that it started in
    unsigned sweets = 0;  // a bit for each that was passed
  };

  struct Node {
    Roll roll;   // with all the sweets so far
    int parent;  // -1 at the start
    int column;  // of the step that led here
  };

  std::optional<Cell> resolve(Cell cell) const;
  Ground groundAt(Cell cell) const;
  Roll step(Cell from, int direction, std::span<const Cell> sweets) const;
  Roll drop(Cell cell, std::span<const Cell> sweets) const;
  std::vector<Node> search(Cell from, std::span<const Cell> sweets) const;
  std::vector<Cell> checkRunner(Cell arrival, std::vector<std::string>& faults) const;

  const ChapterTable& chain_;
  CastleStyle style_;
  std::vector<LevelOrigin> origins_;
  std::vector<Cell> liftTops_;  // where the platforms stay after their rides
};

}  // namespace wz::puzzles
