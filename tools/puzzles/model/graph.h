#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "puzzles/model/world.h"

namespace wz::puzzles {

struct Edge {
  int from;
  int to;
  Move move;
  Events events;
};

using Path = std::vector<Edge>;

// Every state that a puzzle can reach, and the moves between them. State 0 is the start.
class Graph {
 public:
  // The board must outlive the graph, which stops growing at `maxStates`.
  Graph(const Board& board, int maxStates);

  bool isComplete() const { return complete_; }
  const std::vector<State>& states() const { return states_; }
  std::span<const Edge> movesFrom(int state) const;
  const Traces& traces() const { return traces_; }
  // What happens before the first move.
  Events openingEvents() const { return openingEvents_; }
  // Some move drops a piece out of the level.
  bool losesPieces() const { return losesPieces_; }

  // The fewest moves to the gate, of those allowed.
  std::optional<Path> shortestPath(const std::function<bool(const Edge&)>& allowed) const;
  // For each state, whether the gate can still be reached.
  std::vector<bool> winnable() const;
  // Where the pieces go in the course of a solution.
  Traces tracesOf(const Path& path) const;

 private:
  void expand(int from);
  void addOutcomes(int from, Move move, World world);
  void addEdge(int from, Move move, const World& world);
  int indexOf(const State& state);

  Rules rules_;
  Traces traces_;
  std::vector<State> states_;
  std::vector<Edge> edges_;
  std::vector<int> firstEdge_;  // of each state that was expanded, and one more
  std::vector<int> slots_;      // an open hash table of state numbers
  Events openingEvents_ = 0;
  bool complete_ = true;
  bool losesPieces_ = false;
};

}  // namespace wz::puzzles
