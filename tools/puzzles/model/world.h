#pragma once

#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

#include "puzzles/model/events.h"
#include "puzzles/model/state.h"

namespace wz::puzzles {

// What follows from a board, worked out once for all its states.
struct Rules {
  explicit Rules(const Board& board);

  const Board& board;
  std::vector<Spots> bridges;
  Spots axles = 0;
  Spots fixtures = 0;  // solid to everything, for good
  Spots sunlit = 0;    // where the beam would reach with nothing movable in it
  // By where the mirrors stand: whether the light would reach the ghost with nothing else in its way.
  mutable std::map<std::uint64_t, bool> aimed;
};

// Where pieces have been, by kind.
struct Traces {
  std::array<Spots, kNumPieceKinds> visited{};
  std::array<Spots, kNumPieceKinds> fellThrough{};
  Spots racks = 0;

  Spots visitedByAny() const { return std::reduce(visited.begin(), visited.end(), Spots{0}, std::bit_or()); }
};

// A puzzle while one move plays out. Cheap to copy.
class World {
 public:
  World(const Rules& rules, const State& state, Traces& traces);

  // The puzzle as the player finds it, the character having dropped to its floor.
  static World atStart(const Rules& rules, Traces& traces);

  enum class Step { blocked, moved, letGo };

  // Drags a piece one cell. `letGo` says that it has left the finger: it fell, was seated or was lifted.
  Step drag(int piece, Dir dir);
  void pullLever();
  void endFlights(std::uint8_t pieces);
  // Runs the machines and the creatures until all is at rest.
  void finish();

  const State& state() const { return state_; }
  Events events() const { return events_; }
  // A piece has fallen out of the level, which resets it.
  bool lost() const { return lost_; }

  void note(Event event) { events_ |= flag(event); }
  void markFlightHalfOver() { state_.flightHalfOver = 1; }

 private:
  enum class Mover { finger, rack, hatch };

  const Board& board() const { return rules_->board; }
  int numPieces() const { return static_cast<int>(board().pieces.size()); }
  PieceKind kindOf(int piece) const { return board().pieces[piece].kind; }

  // world.cpp: what is where
  void survey();
  std::optional<int> pieceAt(Spot spot) const;
  Spots wallsFor(int piece) const;
  bool shove(int piece, Dir dir, Mover mover);
  void carryRider(Spot from, Dir dir, Mover mover);
  void place(int piece, Spot spot);
  void takeOutOfPlay(int piece);
  void noteFooting(int piece);

  // gravity.cpp
  void settle();
  bool canFall(int piece) const;
  bool canRise(int piece) const;
  void fall(int piece);
  void rise(int piece);
  bool breakBridgeAt(Spot spot);
  void shatter(int potion);
  void lift(int piece, int potion);

  // machines.cpp
  struct Drive;
  void seat(int gear);
  void meshWithRacks(int axle);
  bool reaches(int axle, int rack) const;
  bool isMeshed(int axle, int rack) const { return (state_.meshes >> (axle * kMaxRacks + rack) & 1) != 0; }
  void setMeshed(int axle, int rack, bool meshed);
  void runMachines();
  bool spread(Drive& drive, int axle, int sense) const;
  bool turn(const Drive& drive);
  bool slideRack(int rack, Dir dir);
  void keepCharacterStill(Spot seat, Dir dir, bool staysAboard);

  // creatures.cpp
  bool lullCrocs();
  bool banishGhost();

  const Rules* rules_;
  Traces* traces_;
  State state_;
  Events events_ = 0;
  bool lost_ = false;
  Spots harpsArrived_ = 0;  // the cells that a harp has entered in this move: a harp that stands still plays nothing

  // All of these follow from the state.
  Spots occupied_ = 0;  // by pieces in play
  Spots racks_ = 0;
  Spots seated_ = 0;
  Spots barriers_ = 0;  // above waking crocodiles
  Spots ledges_ = 0;    // cells with a plank or a closed hatch along their top
};

}  // namespace wz::puzzles
