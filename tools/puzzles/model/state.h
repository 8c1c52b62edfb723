#pragma once

#include <array>
#include <cstdint>

#include "puzzles/model/board.h"

namespace wz::puzzles {

// A puzzle at rest between two moves.
struct State {
  std::array<Spot, kMaxPieces> pieces{};  // a broken potion's is where its fume waits; nowhere once it is spent
  std::array<Spot, kMaxRacks> racks{};
  std::uint16_t meshes = 0;        // a bit for each axle and rack that are joined
  std::uint8_t outOfPlay = 0;      // a bit for each seated gear and broken potion
  std::uint8_t brokenBridges = 0;  // a bit each
  std::uint8_t sleepingCrocs : kMaxCrocs = 0;
  std::uint8_t hasKey : 1 = 0;
  std::uint8_t won : 1 = 0;
  std::uint8_t leverFlipped : 1 = 0;
  std::uint8_t ghostGone : 1 = 0;
  std::uint8_t flightHalfOver : 1 = 0;
  std::uint8_t characterDragged : 1 = 0;  // in this puzzle, since its start; a flat rack no longer carries it
  std::uint8_t floating = 0;              // a bit for each piece that a fume holds up

  bool inPlay(int piece) const { return (outOfPlay >> piece & 1) == 0; }
  bool floats(int piece) const { return (floating >> piece & 1) != 0; }

  bool operator==(const State&) const = default;
};
static_assert(sizeof(State) == 16, "states are hashed as two words, so they must have no padding");

struct Move {
  enum class Kind : std::uint8_t { drag, lever, wait };

  Kind kind = Kind::wait;
  std::int8_t piece = 0;
  std::int8_t column = 0;  // where the drag lets go
};

}  // namespace wz::puzzles
