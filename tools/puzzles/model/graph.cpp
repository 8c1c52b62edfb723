/*
 * Explores a puzzle breadth first and answers questions about the result. The constructor expands
 * states in the order of their numbers. Each move is played on a copy of the resting world,
 * brought to its outcomes in addOutcomes and stored by addEdge, where indexOf numbers states not
 * met before and so lengthens the very list that the constructor walks. Because of that order, the
 * edges of a state lie together in edges_, between two entries of firstEdge_. The queries only
 * read these lists.
 */
#include "puzzles/model/graph.h"

#include <algorithm>
#include <bit>

namespace wz::puzzles {
namespace {

constexpr int kFree = -1;
// Must be a power of two, since indexOf masks the hash with the size less one.
constexpr std::size_t kFirstTableSize = 1024;

std::size_t hashOf(const State& state) {
  // Compiles only while State is trivially copyable and exactly 16 bytes long.
  const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(state);
  const std::uint64_t mixed = (words[0] * 0x9e3779b97f4a7c15 + words[1]) * 0xbf58476d1ce4e5b9;
  return (mixed ^ mixed >> 32) * 0x94d049bb133111eb >> 24;
}

void play(World& world, Move move) {
  if (move.kind == Move::Kind::lever) world.pullLever();
  if (move.kind != Move::Kind::drag) return;
  const int distance = move.column - columnOf(world.state().pieces[move.piece]);
  for (int i = 0; i < std::abs(distance); ++i) world.drag(move.piece, distance < 0 ? Dir::left : Dir::right);
}

}  // namespace

Graph::Graph(const Board& board, int maxStates) : rules_(board), slots_(kFirstTableSize, kFree) {
  const World start = World::atStart(rules_, traces_);
  openingEvents_ = start.events();
  losesPieces_ = start.lost();
  indexOf(start.state());
  edges_.reserve(kFirstTableSize * 8);
  firstEdge_.push_back(0);
  for (int state = 0; state < std::ssize(states_) && !start.lost(); ++state) {
    if (std::ssize(states_) > maxStates) {
      complete_ = false;
      break;
    }
    if (!states_[state].won) expand(state);
    firstEdge_.push_back(static_cast<int>(edges_.size()));
  }
  // States left unexpanded get empty ranges: with five states, two of them expanded, {0, 4, 7}
  // becomes {0, 4, 7, 7, 7, 7}.
  firstEdge_.resize(states_.size() + 1, static_cast<int>(edges_.size()));
}

void Graph::expand(int from) {
  const World rest(rules_, states_[from], traces_);
  for (int index = 0; index < std::ssize(rules_.board.pieces); ++index) {
    const auto piece = static_cast<std::int8_t>(index);
    if (!rest.state().inPlay(piece)) continue;
    for (const Dir dir : {Dir::left, Dir::right}) {
      World world = rest;
      auto column = static_cast<std::int8_t>(columnOf(rest.state().pieces[piece]));
      // Each cell on the way is a place to let go, so a drag from column 2 that is blocked after
      // column 4 gives outcomes for 3 and 4.
      for (World::Step step = World::Step::moved; step == World::Step::moved;) {
        step = world.drag(piece, dir);
        column += dir == Dir::left ? -1 : 1;
        if (step != World::Step::blocked) addOutcomes(from, {Move::Kind::drag, piece, column}, world);
      }
    }
  }
  if (rules_.board.lever != kNowhere) {
    World world = rest;
    world.pullLever();
    addOutcomes(from, {Move::Kind::lever}, world);
  }
  if (rest.state().floating) addOutcomes(from, {Move::Kind::wait}, rest);
}

// A flight lasts for one move at a child's pace, and for two at a hurried one.
void Graph::addOutcomes(int from, Move move, World world) {
  world.finish();
  // A copy, because addEdge can grow states_ and move its storage.
  const State before = states_[from];
  if (before.floating && !world.state().won) {
    if (move.kind != Move::Kind::wait && !(move.kind == Move::Kind::drag && before.floats(move.piece))) {
      world.note(Event::underFlier);
    }
    if (!before.flightHalfOver && move.kind != Move::Kind::wait) {
      World hurried = world;
      hurried.note(Event::haste);
      hurried.markFlightHalfOver();
      addEdge(from, move, hurried);
    }
    // Only flights from before the move end here; another piece that the move itself has lifted
    // floats on.
    world.endFlights(before.floating);
  }
  addEdge(from, move, world);
}

void Graph::addEdge(int from, Move move, const World& world) {
  losesPieces_ |= world.lost();
  if (!world.lost()) edges_.push_back({from, indexOf(world.state()), move, world.events()});
}

int Graph::indexOf(const State& state) {
  const auto slotOf = [this](const State& wanted) -> int& {
    std::size_t slot = hashOf(wanted) & (slots_.size() - 1);
    while (slots_[slot] != kFree && states_[slots_[slot]] != wanted) slot = (slot + 1) & (slots_.size() - 1);
    return slots_[slot];
  };
  // Keeps about half the slots free, so that probing always comes to an end. It has to happen
  // before slotOf hands out a reference into the table.
  if (states_.size() * 2 > slots_.size()) {
    slots_.assign(slots_.size() * 4, kFree);
    for (int i = 0; i < std::ssize(states_); ++i) slotOf(states_[i]) = i;
  }
  int& slot = slotOf(state);
  if (slot == kFree) {
    slot = static_cast<int>(states_.size());
    states_.push_back(state);
  }
  return slot;
}

std::span<const Edge> Graph::movesFrom(int state) const {
  return std::span(edges_).subspan(firstEdge_[state], firstEdge_[state + 1] - firstEdge_[state]);
}

std::optional<Path> Graph::shortestPath(const std::function<bool(const Edge&)>& allowed) const {
  std::vector<const Edge*> cameBy(states_.size());
  std::vector<int> queue{0};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    if (states_[queue[next]].won) {
      Path path;
      for (int state = queue[next]; state != 0; state = cameBy[state]->from) path.push_back(*cameBy[state]);
      std::ranges::reverse(path);
      return path;
    }
    for (const Edge& edge : movesFrom(queue[next])) {
      // State 0 has no edge in cameBy to mark it as seen, hence its own test.
      if (edge.to == 0 || cameBy[edge.to] || !allowed(edge)) continue;
      cameBy[edge.to] = &edge;
      queue.push_back(edge.to);
    }
  }
  return std::nullopt;
}

// In a graph that was cut short, a state that was never expanded counts as not winnable unless it
// is won itself.
std::vector<bool> Graph::winnable() const {
  std::vector<bool> result(states_.size());
  for (std::size_t i = 0; i < states_.size(); ++i) result[i] = states_[i].won;
  // Most moves lead to a later state, so a backward sweep settles nearly all at once.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto edge = edges_.rbegin(); edge != edges_.rend(); ++edge) {
      if (result[edge->to] && !result[edge->from]) result[edge->from] = changed = true;
    }
  }
  return result;
}

Traces Graph::tracesOf(const Path& path) const {
  Traces traces;
  World::atStart(rules_, traces);
  for (const Edge& edge : path) {
    World world(rules_, states_[edge.from], traces);
    play(world, edge.move);
    world.finish();
    // The edge of a hasty move leads to a state in which the flight goes on.
    if (!(edge.events & flag(Event::haste))) world.endFlights(states_[edge.from].floating);
  }
  return traces;
}

}  // namespace wz::puzzles
