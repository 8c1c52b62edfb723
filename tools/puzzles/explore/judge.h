#pragma once

#include <string>
#include <vector>

#include "puzzles/explore/sketch.h"

namespace wz::puzzles {

// Plenty for a puzzle that a child can see through; larger ones are passed over.
inline constexpr int kMaxExploredStates = 1200;

// Lower costs are better.
struct Verdict {
  float cost() const { return looks + play; }

  float looks = 0;
  float play = 0;
  Spots inPlay = kAllSpots;         // masonry elsewhere makes no difference to the play
  std::vector<std::string> faults;  // what the sketch asks for and the board does not give
};

// How far a board is from being the puzzle that the sketch asks for, and from looking like a piece of a castle. The
// dearer tests are skipped once the cost is above `limit`.
Verdict judge(const Sketch& sketch, const Board& board, float limit);

// The same for a board that differs from one already judged only in masonry that is not in play.
Verdict judgeLooksAgain(Verdict verdict, const Board& board);

}  // namespace wz::puzzles
