#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/model/graph.h"

namespace wz::puzzles {

// What the search finds out about a puzzle. Each answer is worked out when it is asked for.
class Analysis {
 public:
  // The board must outlive the analysis.
  Analysis(const Board& board, int maxStates);

  const Graph& graph() const { return graph_; }

  // By any means, delicate ones too; nothing when the puzzle cannot be solved.
  const std::optional<Path>& shortest() const { return shortest_; }
  // The shortest that has none of those events.
  std::optional<Path> shortestWithout(Events events) const;
  // Dragging the character, and pushing things with it, is enough.
  bool canBeWalked() const;

  struct Needs {
    // Pieces, racks, the lever, crocodiles, the ghost and bridges that the puzzle can do without, as "chest 3,4" or
    // "bridge 4,2" (its leftmost plank). A piece is needed when it has to move, and the puzzle would be another
    // without it; a potion, a crocodile and the ghost only when they make it longer.
    std::vector<std::string> unused;
    // Pieces that are needed only in that they stand in the way.
    int obstacles = 0;
  };
  // `thorough` also searches the puzzle without each piece, rack, creature and bridge, which takes as long again for
  // each; the creatures and bridges are left to it.
  Needs needs(bool thorough) const;

 private:
  std::optional<std::size_t> movesFor(const Board& variant) const;

  const Board& board_;
  int maxStates_;
  Graph graph_;
  std::optional<Path> shortest_;
};

Events eventsOf(const Path& path);

// A path as the lines of a stored solution.
std::vector<std::string> writeSolution(const Board& board, const Graph& graph, const Path& path);

std::string writeSpot(Spot spot);

}  // namespace wz::puzzles
