#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wz::puzzles {

// What can happen in a move. The list gives a designer words for the idea of a puzzle.
enum class Event {
  // These work in the real game however the piece is dragged.
  key,
  seat,        // a gear takes its axle
  dropOnAxle,  // ...by falling onto it
  train,       // a gear turns another
  rackMoves,
  rideUp,  // the character rides a rack
  rideDown,
  rideAcross,    // ...stands still while a flat rack moves under it, on the cell that the rack keeps
  freight,       // another piece rides a rack
  rackShoves,    // a rack pushes a piece along
  rackDrops,     // a rack slides out from under a piece
  overRack,      // the character crosses a rack
  pieceOnRack,   // another piece does
  overChest,     // the character crosses a crate
  overGear,      // ...a loose gear
  overMirror,    // ...a mirror cart that fills a pit
  pieceOnPiece,  // another piece crosses a crate, a loose gear or such a cart
  overAxle,      // a gear crosses one that is seated
  stack,         // a piece comes to rest on a crate
  bridgeBreaks,
  breaksOwnWay,  // ...under the character
  lever,
  reverse,     // the lever turns a rack round
  hatchDrops,  // a hatch opens under a piece
  overHatch,   // a piece crosses a closed hatch
  lull,        // a crocodile falls asleep
  banish,      // the ghost vanishes
  passGhost,   // a piece goes through the ghost
  shatter,     // a potion breaks
  liftCharacter,
  liftPiece,
  underFlier,  // a move is made while another piece floats

  // These depend on speed, timing or luck. The search counts them, but a stored solution does without.
  push,         // a dragged piece pushes another
  carry,        // a dragged piece has another on top
  perch,        // a piece stands on something round, sloping or alive
  onCharacter,  // ...on the character
  jam,          // a rack squeezes a piece, or two motors fight
  hatchShoves,  // a hatch closes on a piece
  duck,         // the character passes just under a plank or a hatch
  faintLight,   // barely enough rays reach the ghost
  haste,        // a second move within one flight
  firstRide,    // a flat rack moves under the character before its first drag: it rides along after a reset, but
                // not when it has rolled in from the level before
};
inline constexpr int kNumEvents = static_cast<int>(Event::firstRide) + 1;

using Events = std::uint64_t;

constexpr Events flag(Event event) { return Events{1} << static_cast<int>(event); }

inline constexpr Events kDelicateEvents = (Events{1} << kNumEvents) - flag(Event::push);

std::optional<Event> eventNamed(std::string_view name);
// The names, with blanks between.
std::string describe(Events events);

}  // namespace wz::puzzles
