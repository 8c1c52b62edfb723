#pragma once

#include <string>
#include <vector>

#include "foundation/difficulty.h"
#include "levels/chapterTable.h"
#include "puzzles/model/events.h"
#include "puzzles/model/grid.h"

namespace wz::puzzles {

// What the model says of one puzzle of a chain.
struct PuzzleReport {
  int puzzle = 0;
  int level = 0;
  int moves = 0;  // of the shortest solution; 0 when there is none
  int states = 0;
  bool walkable = false;
  std::vector<std::string> unused;
  std::vector<std::string> leaks;     // cells from which a piece can leave the level other than by the gate
  Events events = 0;                  // of `solution`
  std::vector<std::string> solution;  // the shortest that asks for no skill; failing that, the shortest
  std::string layout;                 // the same for two puzzles that play alike, mirrored or not
  Spots falls = 0;                    // the cells that any play drops a piece or the character through or into
};

PuzzleReport reportPuzzle(const ChapterTable& chain, int levelNum);
std::vector<PuzzleReport> reportChain(const ChapterTable& chain);

// A chain's text, with the model's solution written under each puzzle that has none.
std::string withSolutions(const std::string& text);

// One line.
std::string toJson(int chapter, Difficulty difficulty, const PuzzleReport& report);

}  // namespace wz::puzzles
