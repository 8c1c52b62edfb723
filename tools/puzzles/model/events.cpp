/*
 * Translates between events and their names through one table in the enum's order, so that an
 * index is at once a table position, an enumerator and the bit that flag sets.
 */
#include "puzzles/model/events.h"

#include <array>

namespace wz::puzzles {
namespace {

constexpr std::array kNames = std::to_array<std::string_view>(
    {"key",         "seat",          "dropOnAxle",   "train",      "rackMoves",  "rideUp",       "rideDown",
     "rideAcross",  "freight",       "rackShoves",   "rackDrops",  "overRack",   "pieceOnRack",  "overChest",
     "overGear",    "overMirror",    "pieceOnPiece", "overAxle",   "stack",      "bridgeBreaks", "breaksOwnWay",
     "lever",       "reverse",       "hatchDrops",   "overHatch",  "lull",       "banish",       "passGhost",
     "shatter",     "liftCharacter", "liftPiece",    "underFlier", "push",       "carry",        "perch",
     "onCharacter", "jam",           "hatchShoves",  "duck",       "faintLight", "haste",        "firstRide"});
// Catches a name too many or too few, but not two that are swapped: a new event needs its name at
// the same position as in the enum.
static_assert(kNames.size() == kNumEvents);

}  // namespace

std::optional<Event> eventNamed(std::string_view name) {
  for (int i = 0; i < kNumEvents; ++i) {
    if (kNames[i] == name) return static_cast<Event>(i);
  }
  return std::nullopt;
}

std::string describe(Events events) {
  std::string text;
  for (int i = 0; i < kNumEvents; ++i) {
    if (events & flag(static_cast<Event>(i))) text.append(text.empty() ? "" : " ").append(kNames[i]);
  }
  return text;
}

}  // namespace wz::puzzles
