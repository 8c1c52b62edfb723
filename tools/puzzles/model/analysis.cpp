/*
 * Answers questions about a puzzle by looking for shortest paths in its graph of states. The
 * constructor builds the graph and finds the shortest solution once; later questions either search
 * that graph again with some edges shut out, or go to movesFor, which builds a new graph for a
 * changed copy of the board. needs combines the two and tries the first before it pays for the
 * second. writeSolution turns a path into lines of actions and waits.
 */
#include "puzzles/model/analysis.h"

#include <fmt/core.h>

#include <bit>

namespace wz::puzzles {
namespace {

bool anyMove(const Edge&) { return true; }

}  // namespace

// Members are set in the order of their declaration, so graph_ has to stay declared before
// shortest_, which is found in it.
Analysis::Analysis(const Board& board, int maxStates)
    : board_(board), maxStates_(maxStates), graph_(board, maxStates), shortest_(graph_.shortestPath(anyMove)) {}

// One of the events is enough to shut out an edge. With 0 none is shut out, and the path is as
// long as shortest().
std::optional<Path> Analysis::shortestWithout(Events events) const {
  return graph_.shortestPath([events](const Edge& edge) { return (edge.events & events) == 0; });
}

bool Analysis::canBeWalked() const {
  return graph_
      .shortestPath(
          [](const Edge& edge) { return edge.move.kind != Move::Kind::lever && edge.move.piece == kCharacter; })
      .has_value();
}

// Costs a whole new graph, under the same limit of states. Nothing means that no solution was
// found.
std::optional<std::size_t> Analysis::movesFor(const Board& variant) const {
  const auto path = Graph(variant, maxStates_).shortestPath(anyMove);
  return path ? std::optional(path->size()) : std::nullopt;
}

Analysis::Needs Analysis::needs(bool thorough) const {
  Needs needs;
  // Without a solution there is nothing to compare with; all the code below counts on shortest_
  // holding a path.
  if (!shortest_) return needs;
  const State& start = graph_.states().front();
  // Looks for a solution whose states all meet the condition. Testing the end of each edge is
  // enough: the conditions compare with the start, which therefore meets them itself.
  const auto solvableWhile = [this](auto holds) {
    return graph_.shortestPath([&](const Edge& edge) { return holds(graph_.states()[edge.to]); }).has_value();
  };

  // Begins after the character. A piece that can stay put throughout some solution, however long,
  // is unused without a further search.
  for (int i = kCharacter + 1; i < std::ssize(board_.pieces); ++i) {
    bool unused = solvableWhile([&](const State& state) { return state.pieces[i] == start.pieces[i]; });
    if (!unused && thorough) {
      Board variant = board_;
      variant.pieces.erase(variant.pieces.begin() + i);
      const auto moves = movesFor(variant);
      // A potion only ever helps: one that is merely in the way has no part in the puzzle.
      unused = board_.pieces[i].kind == PieceKind::potion ? moves && *moves <= shortest_->size()
                                                          : moves == shortest_->size();
      // Say the shortest solution has 5 moves. If the puzzle takes 5 without a chest, the chest is
      // unused; if it takes 3 or 7, the chest is an obstacle; if it cannot be solved, the chest is
      // needed but no obstacle.
      needs.obstacles += moves && !unused;
    }
    const Piece& piece = board_.pieces[i];
    if (unused) needs.unused.push_back(fmt::format("{} {}", toString(piece.kind), writeSpot(piece.start)));
  }
  for (int i = 0; i < std::ssize(board_.racks); ++i) {
    bool unused = solvableWhile([&](const State& state) { return state.racks[i] == start.racks[i]; });
    if (!unused && thorough) {
      Board variant = board_;
      // The rack stays in the list and merely stops meshing. Any solution then makes it unused,
      // whereas for pieces the number of moves counts.
      variant.racks[i].meshes = false;
      unused = movesFor(variant).has_value();
    }
    if (unused) needs.unused.push_back("rack " + writeSpot(board_.racks[i].start));
  }
  // Even a longer solution without the lever makes it unused.
  if (board_.lever != kNowhere && shortestWithout(flag(Event::lever))) {
    needs.unused.push_back("lever " + writeSpot(board_.lever));
  }
  if (!thorough) return needs;
  // A crocodile that never sleeps is as good as masonry in its cell and the one above it, and a ghost that no light
  // reaches bars the character for good: either is unused when the puzzle is solved so in no more moves.
  const auto noLonger = [&](const Board& variant) {
    const auto moves = movesFor(variant);
    return moves && *moves <= shortest_->size();
  };
  for (int i = 0; i < std::ssize(board_.crocs); ++i) {
    Board variant = board_;
    variant.crocs.erase(variant.crocs.begin() + i);
    variant.masonry |= only(board_.crocs[i]) | only(above(board_.crocs[i]));
    if (noLonger(variant)) needs.unused.push_back("croc " + writeSpot(board_.crocs[i]));
  }
  if (board_.ghost != kNowhere) {
    Board variant = board_;
    variant.sun.reset();
    if (noLonger(variant)) needs.unused.push_back("ghost " + writeSpot(board_.ghost));
  }
  // A bridge is needed when the puzzle would be another without it, as a piece is: a bridge that has to be broken
  // stands in the way.
  for (const Spots bridge : board_.bridges()) {
    Board variant = board_;
    variant.planks &= ~bridge;
    // A solution of another length, or none at all, means that the bridge is needed.
    if (movesFor(variant) == shortest_->size()) {
      needs.unused.push_back("bridge " + writeSpot(static_cast<Spot>(std::countr_zero(bridge))));
    }
  }
  return needs;
}

Events eventsOf(const Path& path) {
  Events events = 0;
  for (const Edge& edge : path) events |= edge.events;
  return events;
}

// The board and graph must be those in which the path was found, since its edges hold indices into
// their pieces and states.
std::vector<std::string> writeSolution(const Board& board, const Graph& graph, const Path& path) {
  constexpr std::pair<Event, const char*> kWaits[] = {
      {Event::rackMoves, "wait rack"}, {Event::lull, "wait croc"}, {Event::banish, "wait ghost"}};

  std::vector<std::string> lines;
  for (const auto& [from, to, move, events] : path) {
    const State& before = graph.states()[from];
    if (move.kind == Move::Kind::lever) {
      lines.emplace_back("tap lever");
    } else if (move.kind == Move::Kind::drag && move.piece == kCharacter) {
      lines.push_back(fmt::format("drag character to {}", move.column));
    } else if (move.kind == Move::Kind::drag) {
      // The piece is named by the cell where it stands just before this move, which need not be
      // its start.
      lines.push_back(fmt::format("drag {} {} to {}", toString(board.pieces[move.piece].kind),
                                  writeSpot(before.pieces[move.piece]), move.column));
    }
    // Once the puzzle is won there is nothing left to wait for.
    if (graph.states()[to].won) break;
    // Holds when something that floated before the move no longer does: 0110 before and 0100 after
    // leave 0010. What begins to float adds no line.
    if (before.floating & ~graph.states()[to].floating) lines.emplace_back("wait fume");
    // One move can add several waits, which come in the order of the table.
    for (const auto& [event, line] : kWaits) {
      if (events & flag(event)) lines.emplace_back(line);
    }
  }
  return lines;
}

// Row first, the order in which sketches are read too: "3,4" is row 3, column 4.
std::string writeSpot(Spot spot) { return fmt::format("{},{}", rowOf(spot), columnOf(spot)); }

}  // namespace wz::puzzles
