/*
 * Puts a price on a board: looks from its masonry, and play from a search through its states.
 * judge goes from cheap tests to dear ones, and a board that fails an early one never reaches the
 * later ones. Trial holds the play's part and adds costs and faults to the verdict that judge
 * gives it. Tests are left out for the sake of the limit only once the cost is above it, so a
 * verdict within the limit is not cut short by it.
 */
#include "puzzles/explore/judge.h"

#include <algorithm>

#include "puzzles/model/analysis.h"

namespace wz::puzzles {
namespace {

// The steps from a heap of stones to a puzzle. Within a step, the search is led by the smaller costs.
constexpr float kUnsettledCost = 400;
constexpr float kUnsolvableCost = 150;
constexpr float kFaultCost = 14;
constexpr float kCostPerMoveOff = 7;
constexpr float kCostPerObstacle = 5;
constexpr float kCostOfOneWayHatch = 3;
constexpr float kCostPerState = 0.012f;  // fewer idle choices make a clearer puzzle, and a faster search
constexpr float kGainPerEvent = 0.4f;
constexpr int kRichSolutionEvents = 12;

// Masonry should be a building: held up, in long floors and walls, with some sky and no sealed rooms.
float costOfLooks(const Board& board) {
  // The gate, axles and crocodiles count as stones here, so that a wall they interrupt is not
  // taken for broken.
  Spots built = board.masonry | only(board.gate);
  for (const Axle& axle : board.axles) built |= only(axle.spot);
  for (Spot croc : board.crocs) built |= only(croc);

  float cost = 0;
  const Spots joined = built | board.planks | board.closedHatches | board.openHatches;
  // What has no connection to the bottom, left or right edge hangs in the air. Each round takes
  // the lowest set bit, grows it to its whole island and removes that. A single loose stone costs
  // more than a larger island.
  for (Spots loose = joined & ~connected(kBottomEdge | kLeftEdge | kRightEdge, joined); loose;) {
    const Spots island = connected(loose & -loose, loose);
    cost += count(island) == 1 ? 5.f : 2.5f;
    loose &= ~island;
  }

  // Each two-by-two window with an odd number of stones is a corner; stones that meet only at a corner look broken.
  const Spots windows = kAllSpots & ~kRightEdge & ~kBottomEdge;
  // After a shift to the left, each spot tells whether its right neighbour is built. The windows
  // leave out the right and bottom edges, where such a neighbour does not exist.
  const Spots right = shifted(built, Dir::left);
  const Spots under = shifted(built, Dir::up);
  const Spots across = shifted(right, Dir::up);
  cost += 0.3f * count((built ^ right ^ under ^ across) & windows);
  // Picks windows in which only two diagonal spots are built. With just the upper left and lower
  // right ones, the spot differs from its right and lower neighbours but equals the one across.
  // The line above does not count such a window, since two is even.
  cost += 2.5f * count((built ^ right) & (built ^ under) & ~(built ^ across) & windows);

  const Spots air = kAllSpots & ~board.masonry;
  // Air that connects neither to the character's start nor to the top edge is a sealed room, paid
  // for by its size.
  cost += 0.8f * count(air & ~connected(only(board.pieces[kCharacter].start) | kTopEdge, air));
  cost += 0.7f * count(kBottomEdge & ~built) + 0.3f * count(kTopEdge & built);
  // Between 22 and 30 built spots are free; 34 cost 1.2.
  cost += 0.3f * (std::max(0, count(built) - 30) + std::max(0, 22 - count(built)));
  if (!has(built | board.planks | board.closedHatches, below(board.key))) cost += 3;
  if (has(kBottomEdge, board.lever)) cost += 4;
  // The corner buttons cover these.
  const Spots corners = kTopEdge & (kLeftEdge | kRightEdge);
  if (has(corners, board.lever) || has(corners, board.key)) cost += 4;
  for (const Piece& piece : board.pieces) cost += has(corners, piece.start) ? 4.f : 0.f;
  // The gate should be in the bottom row or have something built right above it.
  if (!has(kBottomEdge | shifted(built, Dir::down), board.gate)) cost += 1.5f;
  return cost;
}

// Counts the pieces, from the second on, that have nothing to stand on at the start. Axles and the
// starting places of chests hold up other pieces but not gears: a mirror right above an axle is
// settled, a gear there is not.
int unsettledPieces(const Board& board) {
  Spots floors = board.masonry | board.planks | board.closedHatches;
  for (const Rack& rack : board.racks) floors |= rack.cellsAt(rack.start);
  Spots notForGears = 0;
  for (const Axle& axle : board.axles) notForGears |= only(axle.spot);
  for (const Piece& piece : board.pieces) notForGears |= piece.kind == PieceKind::chest ? only(piece.start) : 0;
  return static_cast<int>(std::count_if(board.pieces.begin() + 1, board.pieces.end(), [&](const Piece& piece) {
    return !has(floors | (piece.kind == PieceKind::gear ? 0 : notForGears), below(piece.start));
  }));
}

// Keeps unsolvable boards comparable, so that the search can tell which is nearer to a solution.
float costOfBeingUnsolvable(const Board& board, const Graph& graph) {
  const auto distance = [&](int piece, Spot goal) {
    int cells = 0;
    const Spots visited = graph.traces().visited[static_cast<int>(board.pieces[piece].kind)];
    // Counts how many rings must be added to the spots that pieces of this kind visited until they
    // take in the goal. It is 0 if the goal was visited, or if nothing was. A key three rings from
    // the character adds 18.
    for (Spots spots = visited; spots && !has(spots, goal); spots |= neighbours(spots)) ++cells;
    return static_cast<float>(cells);
  };
  float cost = kUnsolvableCost + 6 * distance(kCharacter, board.key) + 4 * distance(kCharacter, board.gate);
  // A mirror is of most use under the sun and level with the ghost.
  for (int piece = 0; piece < std::ssize(board.pieces); ++piece) {
    if (board.pieces[piece].kind != PieceKind::mirror || !board.sun || board.ghost == kNowhere) continue;
    cost += 8 * distance(piece, spotAt(rowOf(board.ghost), board.sun->column));
  }
  return cost;
}

// True if some piece of the sighting's kind is on one of its cells. A sighting marked withoutKey
// ignores states in which the key is already held.
bool sees(const Sighting& sighting, const Board& board, const State& state) {
  if (sighting.withoutKey && state.hasKey) return false;
  for (int i = 0; i < std::ssize(board.pieces); ++i) {
    if (board.pieces[i].kind == sighting.kind && has(sighting.cells, state.pieces[i])) return true;
  }
  return false;
}

// Judges the play of one board. It keeps references to the sketch, board and verdict, so these
// must outlive it, and all its tests share one analysis.
class Trial {
 public:
  Trial(const Sketch& sketch, const Board& board, Verdict& verdict)
      : sketch_(sketch), board_(board), verdict_(verdict), analysis_(board, kMaxExploredStates) {}

  void run(float limit) {
    const Graph& graph = analysis_.graph();
    // The three tests that return here end the judging, since the later ones need a complete graph
    // with a solution.
    if (graph.openingEvents() & ~flag(Event::overRack)) return fault("starts by itself", kUnsettledCost);
    // Each stone lowers the cost, which leads the search towards fuller boards: 30 stones make it
    // 370.
    if (!graph.isComplete()) return fault("too many states", kUnsettledCost - count(board_.masonry));
    const Spots reached = graph.traces().visitedByAny() | graph.traces().racks;
    // With a sun, or after a return above, inPlay keeps its default of all spots, and so any later
    // change of masonry is judged in full.
    if (!board_.sun) verdict_.inPlay = reached | neighbours(reached);
    verdict_.play += kCostPerState * graph.states().size();
    if (graph.losesPieces()) fault("a piece can fall out");
    if (!analysis_.shortest()) return fault("unsolvable", costOfBeingUnsolvable(board_, graph));

    // Prefers a solution free of the avoided events. If there is none, the shortest of all is
    // judged instead, so that its other costs still guide the search.
    const auto solution = analysis_.shortestWithout(sketch_.avoided);
    if (!solution) fault("needs what it should avoid", 4 * kFaultCost);
    judgeSolution(solution ? *solution : *analysis_.shortest());
    if (verdict_.cost() > limit) return;
    if (analysis_.canBeWalked()) fault("can be walked through");
    judgeTraps();
    auto needs = analysis_.needs(false);
    // The fuller question is put only if the names already found do not take the cost above the
    // limit.
    if (verdict_.cost() + kFaultCost * needs.unused.size() <= limit) needs = analysis_.needs(true);
    for (const std::string& name : needs.unused) fault("does without " + name);
    verdict_.play += kCostPerObstacle * needs.obstacles;
    forEachSpot(board_.closedHatches | board_.openHatches, [&](Spot hatch) {
      if (verdict_.cost() <= limit) judgeHatch(hatch);
    });
  }

 private:
  void fault(std::string what, float cost = kFaultCost) {
    verdict_.faults.push_back(std::move(what));
    verdict_.play += cost;
  }

  // Expects the board to be solvable, as run has made sure before the call.
  void judgeSolution(const Path& solution) {
    const int shortest = static_cast<int>(analysis_.shortest()->size());
    // A shortest solution of 9 moves where 12 are wanted costs 21. If the solution judged has 11
    // moves, the two extra ones add 3.
    verdict_.play += kCostPerMoveOff * std::abs(shortest - sketch_.moves) + 1.5f * (std::ssize(solution) - shortest);

    const Events events = eventsOf(solution);
    verdict_.play += kGainPerEvent * std::max(0, kRichSolutionEvents - count(events));
    if (const Events missing = sketch_.wanted & ~events)
      fault("lacks " + describe(missing), kFaultCost * count(missing));
    // If there is still a solution without lulling the crocodile, the crocodile is no obstacle.
    // The ghost is tested in the same way.
    if (!board_.crocs.empty() && analysis_.shortestWithout(flag(Event::lull))) fault("does without the crocodile");
    if (board_.ghost != kNowhere && analysis_.shortestWithout(flag(Event::banish))) fault("does without the ghost");

    const Traces traces = analysis_.graph().tracesOf(solution);
    for (const Sighting& fall : sketch_.falls) {
      if (!(traces.fellThrough[static_cast<int>(fall.kind)] & fall.cells)) fault("lacks a fall");
    }
    // Every bridge and hatch has its part in the solution, and the play spreads over the picture.
    const Spots used = traces.visitedByAny() | traces.racks;
    // Pieces pass over a bridge or hatch, so the spots right below the used ones count as touched
    // too.
    const Spots touched = used | shifted(used, Dir::down);
    for (Spots bridge : board_.bridges()) verdict_.play += bridge & touched ? 0 : kFaultCost / 2;
    verdict_.play += kFaultCost / 2 * count((board_.closedHatches | board_.openHatches) & ~touched);
    verdict_.play += 0.25f * std::max(0, 20 - count(used));
    const Spots edges = unborderedEdges(sketch_.entry == Side::right, has(kLeftEdge, board_.gate));
    verdict_.play += 0.8f * count(analysis_.graph().traces().visitedByAny() & edges & ~only(board_.gate));
  }

  // A hatch earns its place if the puzzle needs it shut at one time, and better still open at another.
  void judgeHatch(Spot hatch) {
    // First the hatch is replaced by air, as if it were always open, then by masonry, as if always
    // shut. Each case needs an analysis of its own, which is why run looks at the limit before
    // each hatch.
    Board without = board_;
    without.closedHatches &= ~only(hatch);
    without.openHatches &= ~only(hatch);
    if (Analysis(without, kMaxExploredStates).shortest()) fault("does without a hatch");
    without.masonry |= only(hatch);
    if (Analysis(without, kMaxExploredStates).shortest()) verdict_.play += kCostOfOneWayHatch;
  }

  void judgeTraps() {
    if (sketch_.traps == Traps::any && sketch_.losses.empty()) return;
    const Graph& graph = analysis_.graph();
    // Runs parallel to the graph's states: entry i tells whether state i can still be won.
    const std::vector<bool> winnable = graph.winnable();
    // A losing move that involves a delicate event does not count as a temptation.
    const auto loses = [&](const Edge& edge) { return !winnable[edge.to] && !(edge.events & kDelicateEvents); };
    // Only moves from state 0 are looked at, so the trap must be open from the very start.
    if (sketch_.traps == Traps::some && std::ranges::none_of(graph.movesFrom(0), loses)) fault("tempts nobody");
    if (sketch_.traps == Traps::none) {
      const auto lost = static_cast<float>(std::count(winnable.begin(), winnable.end(), false));
      // Paid by the share of lost states: 10 of 100 cost 4.2.
      verdict_.play += 3 * kFaultCost * lost / winnable.size();
    }
    // A loss holds only if some state shows it and none of those states can still be won.
    for (const Sighting& loss : sketch_.losses) {
      bool seen = false;
      bool stillWinnable = false;
      for (std::size_t i = 0; i < winnable.size(); ++i) {
        if (!sees(loss, board_, graph.states()[i])) continue;
        seen = true;
        stillWinnable |= winnable[i];
      }
      if (!seen || stillWinnable) fault(seen ? "a loss is no loss" : "a loss cannot come about");
    }
  }

  const Sketch& sketch_;
  const Board& board_;
  Verdict& verdict_;
  Analysis analysis_;
};

}  // namespace

Verdict judge(const Sketch& sketch, const Board& board, float limit) {
  Verdict verdict{costOfLooks(board)};
  if (const int unsettled = unsettledPieces(board)) {
    verdict.play = kUnsettledCost + kFaultCost * unsettled;
    verdict.faults = {"a piece starts in the air"};
  } else if (verdict.looks > limit) {
    // The play has not been looked at here, so an empty list of faults says nothing about it.
    verdict.play = kUnsolvableCost;
  } else {
    Trial(sketch, board, verdict).run(limit);
  }
  return verdict;
}

// Keeps the earlier play cost, faults and inPlay, which hold only as long as the items and the
// masonry in play are unchanged.
Verdict judgeLooksAgain(Verdict verdict, const Board& board) {
  verdict.looks = costOfLooks(board);
  return verdict;
}

}  // namespace wz::puzzles
