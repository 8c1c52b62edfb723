#pragma once

#include <cstdint>
#include <optional>

#include "hand/hand.h"
#include "runtime/core/random.h"

namespace wz {

class DisplayObject;
class GameContext;
class MovableBlock;

// Touches the pieces of a running game as a player would: it looks at where they are, and moves them by nothing but
// its touches.
class Finger {
 public:
  // With a seed it is a child's: uneven in speed, off centre, overshooting and slow to go on.
  Finger(Hand& hand, GameContext& game, std::optional<std::uint64_t> sloppySeed);

  enum class Stroke {
    missed,      // the piece could not be picked up
    lifted,      // the finger let go: the piece is there, or sticks
    takenOff,    // the game ended the drag: over a hole, in a fall, at a gate
    screenEdge,  // the finger let go at the edge of the screen, short of where the piece was to go
  };
  // One stroke towards an x in chapter coordinates.
  Stroke drag(MovableBlock& piece, float x);
  void tap(const DisplayObject& object);

  // Until nothing in the active level has moved for `ticks`.
  void waitForRest(int ticks);
  // The moment's thought between two moves.
  void pause();

 private:
  std::optional<Vec2> grab(MovableBlock& piece);
  float sloppiness(float from, float to);

  Hand& hand_;
  GameContext& game_;
  std::optional<Random> random_;
};

}  // namespace wz
